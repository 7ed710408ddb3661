#pragma once

namespace vantrope {

class Recorder {
public:
	enum class State { Closed = 0, Paused = 1, Running = 2 };
};

} // namespace vantrope
