#pragma once

#include <QMetaType>
#include <QString>

// The algorithms that protect a ZRTP call, by the names the library gives them.
struct ZrtpStats {
	Q_GADGET
	Q_PROPERTY(bool isPostQuantum MEMBER isPostQuantum)
	Q_PROPERTY(QString cipherAlgo MEMBER cipherAlgo)
	Q_PROPERTY(QString keyAgreementAlgo MEMBER keyAgreementAlgo)
	Q_PROPERTY(QString hashAlgo MEMBER hashAlgo)
	Q_PROPERTY(QString authenticationAlgo MEMBER authenticationAlgo)
	Q_PROPERTY(QString sasAlgo MEMBER sasAlgo)
public:
	bool isPostQuantum = false;
	QString cipherAlgo;
	QString keyAgreementAlgo;
	QString hashAlgo;
	QString authenticationAlgo;
	QString sasAlgo;
	bool operator==(const ZrtpStats &) const = default;
};
Q_DECLARE_METATYPE(ZrtpStats)
