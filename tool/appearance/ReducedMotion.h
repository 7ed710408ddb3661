#pragma once

// Whether the views move less: the environment forces it, else the desktop's setting as the
// program's appearance singleton reads it. GUI thread.
class ReducedMotion {
public:
	static bool isReduceMotionEnabled();
};
