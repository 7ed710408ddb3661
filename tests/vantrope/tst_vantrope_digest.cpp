/*
 * Checks digest authentication without a network: reading a challenge, computing the answer and
 * choosing the credential for it. parseDigestChallenge fills a DigestChallenge, digestHashName
 * turns its algorithm into a hash name, digestHa1 hashes user, realm and password with it, and
 * digestAuthorization builds the header from the result. findCredential works on the same
 * challenge structure, filled by hand here.
 */
#include <QTest>

#include "vantrope/internal/Credentials.h"
#include "vantrope/internal/DigestAuth.h"

using namespace vantrope::internal;

class TestDigest : public QObject {
	Q_OBJECT

private slots:
	void rfcExamples_data();
	void rfcExamples();
	void challengeParsing();
	void credentialChoice();
};

void TestDigest::rfcExamples_data() {
	QTest::addColumn<QString>("algorithm");
	QTest::addColumn<QString>("response");
	// RFC 7616, section 3.9.1.
	QTest::newRow("MD5") << "MD5"
	                     << "8ca523f5e9506fed4657c9700eebdbec";
	QTest::newRow("SHA-256") << "SHA-256"
	                         << "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1";
}

void TestDigest::rfcExamples() {
	QFETCH(QString, algorithm);
	QFETCH(QString, response);
	DigestChallenge challenge;
	const std::string header =
	    "Digest realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=" + algorithm.toStdString() +
	    ", nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\","
	    " opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"";
	QVERIFY(parseDigestChallenge(header, challenge));
	// The header offers "auth, auth-int", so auth has to be picked out of a quoted list.
	QVERIFY(challenge.qopAuth);
	const std::string hashName = digestHashName(challenge.algorithm);
	const std::string ha1 = digestHa1(hashName, "Mufasa", challenge.realm, "Circle of Life");
	// The client nonce and the request count go into the response, so both are fixed; with others
	// the expected value could not come out. The count 1 is written as eight digits, 00000001.
	const QString authorization = QString::fromStdString(digestAuthorization(
	    challenge, "GET", "/dir/index.html", "Mufasa", ha1, "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ", 1));
	// The closing quote is part of the search, so a longer value that merely begins like the
	// expected one fails.
	QVERIFY2(authorization.contains("response=\"" + response + "\""), qPrintable(authorization));
	QVERIFY(authorization.contains("nc=00000001"));
	QVERIFY(authorization.contains("opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\""));
}

void TestDigest::challengeParsing() {
	DigestChallenge challenge;
	// One header with several liberties: a lower-case scheme, two blanks after it, escaped quotes,
	// no blank after a comma, an unquoted nonce and an upper-case TRUE.
	QVERIFY(parseDigestChallenge("digest  realm=\"a \\\"quoted\\\" realm\",nonce=abc, stale=TRUE", challenge));
	QCOMPARE(challenge.realm, std::string("a \"quoted\" realm"));
	QCOMPARE(challenge.nonce, std::string("abc"));
	QVERIFY(challenge.stale);
	// A challenge that names no qop sets neither flag; it is not the same as an unsupported one.
	QVERIFY(!challenge.qopAuth && !challenge.qopUnsupported);
	// Only qop=auth-int offered: we cannot answer it.
	QVERIFY(parseDigestChallenge("Digest realm=\"r\", nonce=\"n\", qop=\"auth-int\"", challenge));
	// Parsing still succeeds in this case, so a caller has to look at this flag as well as the
	// return value.
	QVERIFY(challenge.qopUnsupported);
	// In turn: another scheme, a realm whose missing quote makes it swallow the nonce's name, no
	// nonce, a name without a value, and nothing.
	for (const char *broken :
	     {"Basic realm=\"r\"", "Digest realm=\"unterminated, nonce=\"n\"", "Digest realm=\"r\"", "Digest nonce", ""}) {
		QVERIFY2(!parseDigestChallenge(broken, challenge), broken);
	}
	// Case is ignored and the -sess ending dropped. No algorithm means MD5, and an unsupported one
	// gives an empty name.
	QCOMPARE(digestHashName("sha-256-sess"), std::string("SHA-256"));
	QCOMPARE(digestHashName(""), std::string("MD5"));
	QCOMPARE(digestHashName("SHA-512-256"), std::string());
}

void TestDigest::credentialChoice() {
	DigestChallenge md5;
	md5.realm = "sip.example.org";
	md5.nonce = "n";
	DigestChallenge sha = md5;
	sha.algorithm = "SHA-256";
	// This hash already has user, realm and algorithm mixed in, so it cannot serve a SHA-256
	// challenge.
	const std::string md5Digest = digestHa1("MD5", "alice", "sip.example.org", "pw");
	const std::vector<Credential> credentials = {
	    {1, "bob", "", "pw", "", "", "", ""},
	    {2, "alice", "", "", md5Digest, "MD5", "sip.example.org", ""},
	    {3, "alice", "", "", "", "", "", "other.org"},
	};
	// The digest fits MD5 for its realm only; a credential without password or digest never fits.
	QCOMPARE(findCredential(credentials, "alice", "example.org", md5)->id, 2);
	QVERIFY(!findCredential(credentials, "alice", "example.org", sha));
	auto withPassword = credentials;
	withPassword.push_back({4, "alice", "", "pw", "", "", "", "example.org"});
	// A password can be hashed with whatever the challenge asks for, so credential 4 answers where
	// the stored digest of 2 could not.
	QCOMPARE(findCredential(withPassword, "alice", "example.org", sha)->id, 4);
	QVERIFY(!findCredential(withPassword, "carol", "example.org", md5));
}

QTEST_GUILESS_MAIN(TestDigest)
#include "tst_vantrope_digest.moc"
