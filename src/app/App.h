#pragma once

// Parses the command line and runs the game in a window, headless, or under
// the automation driver. Returns the process exit code.
int RunApp(int argc, char** argv);
