#pragma once

#include "base/abstract/AbstractObject.h"

#include <QObject>
#include <QString>

// The SIP-thread side of a downloadable codec: loads its library, once
// downloaded and verified, and lets the core find the codecs it brings.
class DownloadablePayloadTypeModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit DownloadablePayloadTypeModel(QObject *parent = nullptr);
	~DownloadablePayloadTypeModel() override;

	// A library of the codecs folder; answered once by loaded. A staged update ("….in") is not
	// a library yet: it is loaded after the next start has put it in place.
	void loadLibrary(QString path);

signals:
	void loaded(bool success);

	DECLARE_ABSTRACT_OBJECT
};
