#pragma once

// Gives the run the device's sound output. When there is none, it says so in the log and the run stays
// silent.
void OpenSpeakers();
