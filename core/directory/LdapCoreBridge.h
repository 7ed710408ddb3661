#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/thread/Bridge.h"

#include <memory>

class LdapCore;
class LdapModel;

// An LDAP directory's SIP-thread half: it saves, removes and reads back the configuration there,
// and brings the model's reports to the directory.
class LdapCoreBridge : public Bridge<LdapCore, LdapModel>, public AbstractObject {
public:
	explicit LdapCoreBridge(Road road);

	// `enabled` is the directory's, as it was when the save was asked.
	void save(const std::shared_ptr<LdapModel> &model, bool enabled);
	void remove(const std::shared_ptr<LdapModel> &model);
	// Brings the model's enabled flag back to the directory.
	void writeFromModel(const std::shared_ptr<LdapModel> &model);
	// A connection setting the model reports, handed to the directory's `take`.
	template <class T> void onSettingChanged(void (LdapCore::*take)(const T &), const T &value) {
		toCore([take, value](LdapCore &directory) { (directory.*take)(value); });
	}
	// Saved or removed.
	void onConfigChanged();

	DECLARE_ABSTRACT_OBJECT
};
