#pragma once

#include <QIcon>

enum class TToolSymbol { Add, Remove };

// The tool bar's icons: the desktop theme's, or a drawn plus or minus sign
// when the theme has none.
QIcon ToolIcon(TToolSymbol symbol);
