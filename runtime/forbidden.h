#pragma once
// Include last in game and installer sources. Time and chance must come from
// the form's Environment (its Clock and its Random), so that tests and
// headless runs can drive them; this makes any other source a compile error.
// Code that needs the wall clock or the system's randomness belongs in the
// runtime, which never includes this header.

#pragma GCC poison rand srand rand_r drand48 srand48 random_device
#pragma GCC poison mt19937 mt19937_64 minstd_rand default_random_engine
#pragma GCC poison system_clock steady_clock high_resolution_clock
#pragma GCC poison gettimeofday clock_gettime localtime gmtime GetTickCount
