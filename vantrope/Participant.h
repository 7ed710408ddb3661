#pragma once

namespace vantrope {

class Participant {
public:
	enum class Role { Speaker = 0, Listener = 1, Unknown = 2 };
};

} // namespace vantrope
