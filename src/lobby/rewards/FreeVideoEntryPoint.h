// The platform part's report of a watched placement video: a native method of its video
// plug-in, called on the platform's own thread with one flag. It touches no engine object: the
// lobby's free-video code hands the music and the free-reward code to the engine thread.
#pragma once

extern "C" {
// The environment and the calling object are opaque here and never used.
void Java_com_riruvevuvez_android_VideoPlugin_videoAdFinishedCppFunction(void* environment, void* caller,
                                                                         bool watched);
}
