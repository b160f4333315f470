#pragma once

#include <QApplication>

// The benchmarks' one Qt application, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise; made at the first call, never destroyed:
// at exit Qt's own statics may already be gone.
QApplication& anwendung();
