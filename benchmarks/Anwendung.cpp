/*
 * Returns one QApplication, adopting an existing qApp if there is one.
 */
#include "Anwendung.h"

QApplication& anwendung() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static, since QApplication keeps references to argc and argv.
  static int argc = 1;
  static char name[] = "zeichenpult_benchmarks";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qApp ? qApp : new QApplication(argc, argv);
  return *app;
}
