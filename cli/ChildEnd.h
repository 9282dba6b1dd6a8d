#pragma once

#include <QString>

#include <optional>

// How long a child converting one file may run: the page timeout for every
// page it walks and for opening the document twice (probe and conversion),
// plus a margin for starting. Past it the child is stuck outside the
// engine's page limit. pages is 0 until the child has told them; none when
// pages have no time limit.
std::optional<double> childTimeLimit(double pageSeconds, int pages);

// Why a child that sent no report ended, from its wait status: a crash on
// a signal (SIGKILL by someone else is most often the out-of-memory killer),
// or an exit status.
QString childEndReason(int waitStatus);

// Why a child this program killed for running past its limit failed.
QString killedAfterReason(double seconds);
