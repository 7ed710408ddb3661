#pragma once

#include "core/setting/SettingsValues.h"

#include <QStringList>
#include <functional>
#include <vector>

class SettingsCore;
class SettingsModel;

// The table of the settings fields: for each, the model's getter and setter,
// the settings object's setter (which announces the change), and what the
// field takes part in. Save, undo, the reload and the comparison behind
// isSaved walk it in its order.
class SettingsFields {
public:
	enum Use : unsigned {
		// Read by the constructor and by the reload.
		Load = 1u << 0,
		// Read back after a save and by undo.
		Read = 1u << 1,
		// Written by save; isSaved compares it with the model's value.
		Write = 1u << 2,
		// Restored by undo.
		Reset = 1u << 3,
		// Applied by the reload.
		Reload = 1u << 4,
	};

	static SettingsValues load(const SettingsModel &model);
	static void readFromModel(SettingsValues &values, const SettingsModel &model);
	static void writeIntoModel(const SettingsValues &values, SettingsModel &model);
	// True when every field that save writes holds the same value on both sides.
	static bool sameSavedOptions(const SettingsValues &a, const SettingsValues &b);
	// Applies the fields of `use` from `source`: through the object's setters,
	// or stored straight into `held` for the fields that announce nothing.
	static void apply(SettingsCore &core, SettingsValues &held, const SettingsValues &source, Use use);
	// The fields of `use`, in the order they are walked.
	static QStringList names(Use use);

	// Devices and layouts are the same when their identifiers are.
	static bool sameId(const QVariantMap &a, const QVariantMap &b);

private:
	struct Field {
		const char *name;
		unsigned uses;
		std::function<void(SettingsValues &, const SettingsModel &)> read;
		std::function<void(const SettingsValues &, SettingsModel &)> write;
		std::function<void(SettingsCore &, SettingsValues &, const SettingsValues &)> apply;
		std::function<bool(const SettingsValues &, const SettingsValues &)> same;
	};
	template <class T> class Row;

	static const std::vector<Field> &table();
};
