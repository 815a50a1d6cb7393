// The diagnostic lines' category: warnings and above by default, so debug and info lines stay
// quiet until the logging rules enable them.
#include "ordane/Diagnostics.h"

Q_LOGGING_CATEGORY(lcDiagnostics, "quorvandelle.diagnostics", QtWarningMsg)
