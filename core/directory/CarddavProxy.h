#pragma once

#include "core/directory/DirectoryProxy.h"

// The CardDAV address books of the contacts settings page, ordered by name.
// Removing the rows shown deletes their address books too.
class CarddavProxy : public DirectoryProxy {
	Q_OBJECT
public:
	explicit CarddavProxy(QObject *parent = nullptr);

	DECLARE_ABSTRACT_OBJECT
};
