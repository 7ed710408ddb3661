#include "../common/TestPaths.h"
#include "app/App.h"
#include "base/constants/Constants.h"
#include "base/desktop/DesktopTools.h"
#include "base/enums/EnumsToString.h"
#include "base/enums/VantropeEnums.h"
#include "core/setting/SettingsCore.h"
#include "tool/Utils.h"
#include "tool/ViewSetup.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

namespace {
QByteArray readAll(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text an emoji code stands for: its code points, read as hexadecimal.
QString textOfCode(const QString &code) {
	QString text;
	for (const QString &part : code.split('-')) {
		const char32_t cp = part.toUInt(nullptr, 16);
		text += QString::fromUcs4(&cp, 1);
	}
	return text;
}

const QStringList kShownCategories = {"Smileys & Emotion", "People & Body", "Animals & Nature",
                                      "Food & Drink",      "Activities",    "Travel & Places",
                                      "Objects",           "Symbols",       "Flags"};
const QStringList kSkinTones = {"1f3fb", "1f3fc", "1f3fd", "1f3fe", "1f3ff"};
} // namespace

// The build pipeline must put every compiled-in resource where the program looks for it.
class TestResources : public QObject {
	Q_OBJECT
private slots:
	void compiledInFiles_data() {
		QTest::addColumn<QString>("path");
		for (const char *p :
		     {":/data/languages/en.qm", ":/data/languages/fr.qm", ":/data/languages/de.qm", ":/data/image/logo.svg",
		      ":/data/emoji/emoji.json", ":/font/NotoSans/NotoSans-Regular.ttf", ":/emoji/font/NotoColorEmoji.ttf",
		      ":/qt/qml/Vantrope/view/Page/Window/Main/MainWindow.qml"})
			QTest::newRow(p) << QString::fromLatin1(p);
	}
	void compiledInFiles() {
		QFETCH(QString, path);
		QVERIFY2(QFile::exists(path), qPrintable(path));
	}

	void fontsLoad() {
		QVERIFY(QFontDatabase::addApplicationFont(":/font/NotoSans/NotoSans-Regular.ttf") >= 0);
		QVERIFY(QFontDatabase::addApplicationFont(":/emoji/font/NotoColorEmoji.ttf") >= 0);
	}

	void manifestIconsAreValidSvg() {
		const QString manifest = QString::fromUtf8(readAll(testpaths::sourcePath(ORVIA_ICON_MANIFEST)));
		QStringList names;
		for (QString line : manifest.split('\n')) {
			// "name.svg = package-name.svg" gives a package icon another name.
			line = line.section('#', 0, 0).section('=', 0, 0).trimmed();
			if (!line.isEmpty()) names << line;
		}
		QVERIFY(names.contains("warning-circle.svg"));
		for (const QString &name : names) {
			QSvgRenderer svg(":/data/image/" + name);
			QVERIFY2(svg.isValid(), qPrintable(name));
		}
	}

	void emojiCatalogue() {
		QJsonParseError error;
		const QJsonObject catalogue = QJsonDocument::fromJson(readAll(":/data/emoji/emoji.json"), &error).object();
		QCOMPARE(error.error, QJsonParseError::NoError);
		QStringList expected = kShownCategories + QStringList{"Component"};
		QStringList categories = catalogue.keys();
		expected.sort();
		categories.sort();
		QCOMPARE(categories, expected);

		static const QRegularExpression codeForm("^[0-9a-f]+(-[0-9a-f]+)*$");
		QSet<QString> codes;
		qsizetype withTypes = 0;
		for (const QString &category : categories) {
			const QJsonArray entries = catalogue[category].toArray();
			QVERIFY2(!entries.isEmpty(), qPrintable(category));
			for (const QJsonValue &value : entries) {
				const QJsonObject entry = value.toObject();
				const QString code = entry["code"].toString();
				const QString where = category + " " + code;
				QVERIFY2(codeForm.match(code).hasMatch(), qPrintable(where));
				QVERIFY2(!codes.contains(code), qPrintable("duplicate " + where));
				codes.insert(code);
				QCOMPARE(entry["char"].toString(), textOfCode(code));
				QVERIFY2(!entry["name"].toString().isEmpty(), qPrintable(where));
				QVERIFY2(QFile::exists(":/data/emoji/emojiSvgs/" + code + ".svg"), qPrintable(where));
				// Components are never searched; every shown emoji can be.
				QCOMPARE(entry.contains("keywords"), category != "Component");
				if (category != "Component") QVERIFY2(!entry["keywords"].toArray().isEmpty(), qPrintable(where));

				if (!entry.contains("types")) continue;
				QVERIFY2(category == "People & Body", qPrintable(where));
				const QJsonArray types = entry["types"].toArray();
				QCOMPARE(types.size(), kSkinTones.size());
				++withTypes;
				for (int tone = 0; tone < types.size(); ++tone) {
					const QString type = types[tone].toString();
					QVERIFY2(QFile::exists(":/data/emoji/emojiSvgs/" + type + ".svg"), qPrintable(type));
					// The same emoji with this tone's modifier and no other one.
					QStringList parts = type.split('-');
					QVERIFY2(parts.contains(kSkinTones[tone]), qPrintable(where + " " + type));
					parts.removeAll(kSkinTones[tone]);
					parts.removeAll("fe0f");
					QStringList base = code.split('-');
					base.removeAll("fe0f");
					QCOMPARE(parts, base);
				}
			}
		}
		QVERIFY(withTypes > 100);
		// Names that differ from the image file names of the emoji set: U+FE0F is kept in the code.
		for (const char *code : {"2764-fe0f", "23-fe0f-20e3", "1f3f3-fe0f-200d-1f308", "1f44b"})
			QVERIFY2(codes.contains(code), code);
	}

	void emojiImagesAreValidSvg() {
		const QDir dir(":/data/emoji/emojiSvgs");
		const QStringList files = dir.entryList(QDir::Files);
		QVERIFY(files.size() > 3000);
		for (const QString &file : files) {
			QSvgRenderer svg(dir.filePath(file));
			QVERIFY2(svg.isValid(), qPrintable(file));
		}
	}

	void licencesNamedInIndex() {
		const QString index = QString::fromUtf8(readAll(":/data/licenses/index.txt"));
		static const QRegularExpression fileName(R"(\S+\.txt)");
		QSet<QString> named;
		for (const QRegularExpressionMatch &m : fileName.globalMatch(index))
			named.insert(m.captured());
		QSet<QString> present;
		for (const QString &file : QDir(":/data/licenses").entryList(QDir::Files))
			if (file != "index.txt") present.insert(file);
		QCOMPARE(named, present);
		for (const QString &file : present)
			QVERIFY2(readAll(":/data/licenses/" + file).size() > 500, qPrintable(file));
	}

	void mainWindowCompiles() {
		// The window's controls stand on the types the program registers first.
		ViewSetup::registerTypes(QDBusConnection::sessionBus());
		App::registerBackEndTypes();
		// The program's singletons by name only: compiling the window creates none of them.
		const auto none = [](QQmlEngine *, QJSEngine *) -> QObject * { return nullptr; };
		qmlRegisterSingletonType<SettingsCore>("SettingsCpp", 1, 0, "SettingsCpp", none);
		qmlRegisterSingletonType<Constants>("ConstantsCpp", 1, 0, "ConstantsCpp", none);
		qmlRegisterSingletonType<Utils>("UtilsCpp", 1, 0, "UtilsCpp", none);
		qmlRegisterSingletonType<EnumsToString>("EnumsToStringCpp", 1, 0, "EnumsToStringCpp", none);
		qmlRegisterSingletonType<DesktopTools>("DesktopToolsCpp", 1, 0, "DesktopToolsCpp", none);
		VantropeEnums::registerEnumsForQml();
		QQmlEngine engine;
		engine.addImportPath("qrc:/qt/qml");
		QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Vantrope/view/Page/Window/Main/MainWindow.qml"));
		QVERIFY2(component.isReady(), qPrintable(component.errorString()));
	}
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
