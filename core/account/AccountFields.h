#pragma once

#include "core/account/AccountSettings.h"

#include <QStringList>
#include <functional>
#include <variant>
#include <vector>

class AccountCore;
class AccountModel;

// The table of the account settings: for each, the account object's update
// rule, how save writes it into the model and how it is read back. Save,
// undo and the account object's construction walk it in its order.
class AccountFields {
public:
	// SIP thread.
	static void readFromModel(AccountSettings &settings, const AccountModel &model);
	static void writeIntoModel(const AccountSettings &settings, AccountModel &model);
	// GUI thread: each value of `source` through the object's update rule.
	static void apply(AccountCore &core, const AccountSettings &source);
	// In the order they are walked.
	static QStringList names();

	template <class T> struct Member {
		T AccountSettings::*value;
		// The update rule of the account object: stores and signals a value that differs.
		void (AccountCore::*update)(const T &);
	};

private:
	struct Field {
		const char *name;
		std::variant<Member<QString>, Member<bool>, Member<int>> member;
		std::function<void(const AccountSettings &, AccountModel &)> write;
		std::function<void(AccountSettings &, const AccountModel &)> read;
	};
	static const std::vector<Field> &table();
};
