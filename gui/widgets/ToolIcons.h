#pragma once

#include <QIcon>

enum class ToolSymbol { Add, Remove };

// The tool bar's icons: the desktop theme's, or a drawn plus or minus sign
// when the theme has none.
QIcon toolIcon(ToolSymbol symbol);
