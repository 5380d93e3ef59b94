#pragma once

// The editor's life inside a running QApplication: the operator's prompts, the application
// object, the start and the message loop. The program's status.
int RunEditor();
