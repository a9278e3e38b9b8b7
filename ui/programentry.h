#ifndef PROGRAMENTRY_H
#define PROGRAMENTRY_H

// Start-up and shut-down of the program around the application's event loop. The application
// object must exist before start-up and is deleted after shut-down. No printer traffic happens in
// either, apart from closing a port that is still open at shut-down.

// Settings, port configuration, translator and language, data folder, work thread, question box
// and main window (created, not shown).
void ProgramEntry_StartUp();
// Deletes what start-up made, work thread first.
void ProgramEntry_ShutDown();

#endif
