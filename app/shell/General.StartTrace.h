#pragma once
// A trace of the program's start, for finding where its time and memory go.
//
// With ABACANT_TRACE_START=1 in the environment every phase of the start
// prints one line on standard error: the wall time since main began, the
// CPU time of the process so far (which includes loading the libraries and
// does not grow while another program has the processor) and the resident
// memory. Without the variable each call is one test of a flag.

class QObject;

// Marks the end of the phase named Phase.
void StartTrace(const char* Phase);

// Marks the first paint of Window and the first turn of the event loop
// after it (when the painted picture has been handed to the screen); the
// trace ends there.
void StartTraceFirstPaint(QObject& Window);
