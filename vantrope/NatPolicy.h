/*
 * Holds a STUN server and the switches for STUN and ICE as independent values: setting one neither
 * checks nor changes the others.
 */
#pragma once

#include <memory>
#include <string>

namespace vantrope {

// How an account reaches media peers behind NAT.
class NatPolicy {
public:
	// The copy is separate: later changes to either object leave the other as it was.
	std::shared_ptr<NatPolicy> clone() const { return std::make_shared<NatPolicy>(*this); }

	std::string getStunServer() const { return mStunServer; }
	void setStunServer(const std::string &server) { mStunServer = server; }
	bool stunEnabled() const { return mStunEnabled; }
	void enableStun(bool enable) { mStunEnabled = enable; }
	bool iceEnabled() const { return mIceEnabled; }
	void enableIce(bool enable) { mIceEnabled = enable; }

private:
	std::string mStunServer;
	bool mStunEnabled = false;
	bool mIceEnabled = false;
};

} // namespace vantrope
