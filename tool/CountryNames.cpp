/*
 * Finds the name to show for a Qt territory in the language of the application. A table links
 * territory numbers to the identifiers under which the translation catalogues hold the names.
 * getCountryName() tries the catalogue first, then ICU's locale data, and ends with Qt's English
 * name, so each source is asked only when the one before it gave nothing usable. A territory
 * missing from the table skips the first two and gets the English name directly.
 */
#include "tool/CountryNames.h"

#include "core/ProgramState.h"

#include <QCoreApplication>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {
// One row of the table below. Both members are compile-time constants, which lets the whole table
// be constexpr and need no set-up at run time.
struct Country {
	// The numeric value of a QLocale::Territory, written as a plain number. The compiler therefore
	// cannot notice a mismatch: the numbers must agree with the enumerators of the Qt the program
	// is built with, or a territory would get the name of another country.
	int territory;
	// The source text of the catalogue entry, not a name fit for display: words are run together,
	// as in "UnitedKingdom". QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it
	// unchanged, so the translation happens later in getCountryName(). Changing a spelling here
	// without changing the catalogues loses the translation.
	const char *identifier;
};

// The countries the dial plans offer, by Qt territory, with their identifier in the "country" context.
constexpr Country kCountries[] = {
	    {1, QT_TRANSLATE_NOOP("country", "Afghanistan")}, {3, QT_TRANSLATE_NOOP("country", "Albania")},
	    {4, QT_TRANSLATE_NOOP("country", "Algeria")}, {5, QT_TRANSLATE_NOOP("country", "AmericanSamoa")},
	    {6, QT_TRANSLATE_NOOP("country", "Andorra")}, {7, QT_TRANSLATE_NOOP("country", "Angola")},
	    {8, QT_TRANSLATE_NOOP("country", "Anguilla")}, {10, QT_TRANSLATE_NOOP("country", "AntiguaAndBarbuda")},
	    {11, QT_TRANSLATE_NOOP("country", "Argentina")}, {12, QT_TRANSLATE_NOOP("country", "Armenia")},
	    {13, QT_TRANSLATE_NOOP("country", "Aruba")}, {15, QT_TRANSLATE_NOOP("country", "Australia")},
	    {16, QT_TRANSLATE_NOOP("country", "Austria")}, {17, QT_TRANSLATE_NOOP("country", "Azerbaijan")},
	    {18, QT_TRANSLATE_NOOP("country", "Bahamas")}, {19, QT_TRANSLATE_NOOP("country", "Bahrain")},
	    {20, QT_TRANSLATE_NOOP("country", "Bangladesh")}, {21, QT_TRANSLATE_NOOP("country", "Barbados")},
	    {22, QT_TRANSLATE_NOOP("country", "Belarus")}, {23, QT_TRANSLATE_NOOP("country", "Belgium")},
	    {24, QT_TRANSLATE_NOOP("country", "Belize")}, {25, QT_TRANSLATE_NOOP("country", "Benin")},
	    {26, QT_TRANSLATE_NOOP("country", "Bermuda")}, {27, QT_TRANSLATE_NOOP("country", "Bhutan")},
	    {28, QT_TRANSLATE_NOOP("country", "Bolivia")}, {29, QT_TRANSLATE_NOOP("country", "BosniaAndHerzegowina")},
	    {30, QT_TRANSLATE_NOOP("country", "Botswana")}, {32, QT_TRANSLATE_NOOP("country", "Brazil")},
	    {35, QT_TRANSLATE_NOOP("country", "Brunei")}, {36, QT_TRANSLATE_NOOP("country", "Bulgaria")},
	    {37, QT_TRANSLATE_NOOP("country", "BurkinaFaso")}, {38, QT_TRANSLATE_NOOP("country", "Burundi")},
	    {39, QT_TRANSLATE_NOOP("country", "Cambodia")}, {40, QT_TRANSLATE_NOOP("country", "Cameroon")},
	    {41, QT_TRANSLATE_NOOP("country", "Canada")}, {43, QT_TRANSLATE_NOOP("country", "CapeVerde")},
	    {45, QT_TRANSLATE_NOOP("country", "CaymanIslands")},
	    {46, QT_TRANSLATE_NOOP("country", "CentralAfricanRepublic")}, {48, QT_TRANSLATE_NOOP("country", "Chad")},
	    {49, QT_TRANSLATE_NOOP("country", "Chile")}, {50, QT_TRANSLATE_NOOP("country", "China")},
	    {54, QT_TRANSLATE_NOOP("country", "Colombia")}, {55, QT_TRANSLATE_NOOP("country", "Comoros")},
	    {56, QT_TRANSLATE_NOOP("country", "PeoplesRepublicOfCongo")},
	    {57, QT_TRANSLATE_NOOP("country", "DemocraticRepublicOfCongo")},
	    {58, QT_TRANSLATE_NOOP("country", "CookIslands")}, {59, QT_TRANSLATE_NOOP("country", "CostaRica")},
	    {60, QT_TRANSLATE_NOOP("country", "Croatia")}, {61, QT_TRANSLATE_NOOP("country", "Cuba")},
	    {63, QT_TRANSLATE_NOOP("country", "Cyprus")}, {64, QT_TRANSLATE_NOOP("country", "CzechRepublic")},
	    {65, QT_TRANSLATE_NOOP("country", "Denmark")}, {67, QT_TRANSLATE_NOOP("country", "Djibouti")},
	    {68, QT_TRANSLATE_NOOP("country", "Dominica")}, {69, QT_TRANSLATE_NOOP("country", "DominicanRepublic")},
	    {70, QT_TRANSLATE_NOOP("country", "Ecuador")}, {71, QT_TRANSLATE_NOOP("country", "Egypt")},
	    {72, QT_TRANSLATE_NOOP("country", "ElSalvador")}, {73, QT_TRANSLATE_NOOP("country", "EquatorialGuinea")},
	    {74, QT_TRANSLATE_NOOP("country", "Eritrea")}, {75, QT_TRANSLATE_NOOP("country", "Estonia")},
	    {76, QT_TRANSLATE_NOOP("country", "Swaziland")}, {77, QT_TRANSLATE_NOOP("country", "Ethiopia")},
	    {80, QT_TRANSLATE_NOOP("country", "FalklandIslands")}, {81, QT_TRANSLATE_NOOP("country", "FaroeIslands")},
	    {82, QT_TRANSLATE_NOOP("country", "Fiji")}, {83, QT_TRANSLATE_NOOP("country", "Finland")},
	    {84, QT_TRANSLATE_NOOP("country", "France")}, {85, QT_TRANSLATE_NOOP("country", "FrenchGuiana")},
	    {86, QT_TRANSLATE_NOOP("country", "FrenchPolynesia")}, {88, QT_TRANSLATE_NOOP("country", "Gabon")},
	    {89, QT_TRANSLATE_NOOP("country", "Gambia")}, {90, QT_TRANSLATE_NOOP("country", "Georgia")},
	    {91, QT_TRANSLATE_NOOP("country", "Germany")}, {92, QT_TRANSLATE_NOOP("country", "Ghana")},
	    {93, QT_TRANSLATE_NOOP("country", "Gibraltar")}, {94, QT_TRANSLATE_NOOP("country", "Greece")},
	    {95, QT_TRANSLATE_NOOP("country", "Greenland")}, {96, QT_TRANSLATE_NOOP("country", "Grenada")},
	    {97, QT_TRANSLATE_NOOP("country", "Guadeloupe")}, {98, QT_TRANSLATE_NOOP("country", "Guam")},
	    {99, QT_TRANSLATE_NOOP("country", "Guatemala")}, {101, QT_TRANSLATE_NOOP("country", "GuineaBissau")},
	    {102, QT_TRANSLATE_NOOP("country", "Guinea")}, {103, QT_TRANSLATE_NOOP("country", "Guyana")},
	    {104, QT_TRANSLATE_NOOP("country", "Haiti")}, {106, QT_TRANSLATE_NOOP("country", "Honduras")},
	    {107, QT_TRANSLATE_NOOP("country", "HongKong")}, {108, QT_TRANSLATE_NOOP("country", "Hungary")},
	    {109, QT_TRANSLATE_NOOP("country", "Iceland")}, {110, QT_TRANSLATE_NOOP("country", "India")},
	    {111, QT_TRANSLATE_NOOP("country", "Indonesia")}, {112, QT_TRANSLATE_NOOP("country", "Iran")},
	    {113, QT_TRANSLATE_NOOP("country", "Iraq")}, {114, QT_TRANSLATE_NOOP("country", "Ireland")},
	    {116, QT_TRANSLATE_NOOP("country", "Israel")}, {117, QT_TRANSLATE_NOOP("country", "Italy")},
	    {118, QT_TRANSLATE_NOOP("country", "IvoryCoast")}, {119, QT_TRANSLATE_NOOP("country", "Jamaica")},
	    {120, QT_TRANSLATE_NOOP("country", "Japan")}, {122, QT_TRANSLATE_NOOP("country", "Jordan")},
	    {123, QT_TRANSLATE_NOOP("country", "Kazakhstan")}, {124, QT_TRANSLATE_NOOP("country", "Kenya")},
	    {125, QT_TRANSLATE_NOOP("country", "Kiribati")}, {127, QT_TRANSLATE_NOOP("country", "Kuwait")},
	    {128, QT_TRANSLATE_NOOP("country", "Kyrgyzstan")}, {129, QT_TRANSLATE_NOOP("country", "Laos")},
	    {131, QT_TRANSLATE_NOOP("country", "Latvia")}, {132, QT_TRANSLATE_NOOP("country", "Lebanon")},
	    {133, QT_TRANSLATE_NOOP("country", "Lesotho")}, {134, QT_TRANSLATE_NOOP("country", "Liberia")},
	    {135, QT_TRANSLATE_NOOP("country", "Libya")}, {136, QT_TRANSLATE_NOOP("country", "Liechtenstein")},
	    {137, QT_TRANSLATE_NOOP("country", "Lithuania")}, {138, QT_TRANSLATE_NOOP("country", "Luxembourg")},
	    {139, QT_TRANSLATE_NOOP("country", "Macau")}, {140, QT_TRANSLATE_NOOP("country", "Macedonia")},
	    {141, QT_TRANSLATE_NOOP("country", "Madagascar")}, {142, QT_TRANSLATE_NOOP("country", "Malawi")},
	    {143, QT_TRANSLATE_NOOP("country", "Malaysia")}, {144, QT_TRANSLATE_NOOP("country", "Maldives")},
	    {145, QT_TRANSLATE_NOOP("country", "Mali")}, {146, QT_TRANSLATE_NOOP("country", "Malta")},
	    {147, QT_TRANSLATE_NOOP("country", "MarshallIslands")}, {148, QT_TRANSLATE_NOOP("country", "Martinique")},
	    {149, QT_TRANSLATE_NOOP("country", "Mauritania")}, {150, QT_TRANSLATE_NOOP("country", "Mauritius")},
	    {151, QT_TRANSLATE_NOOP("country", "Mayotte")}, {152, QT_TRANSLATE_NOOP("country", "Mexico")},
	    {153, QT_TRANSLATE_NOOP("country", "Micronesia")}, {154, QT_TRANSLATE_NOOP("country", "Moldova")},
	    {155, QT_TRANSLATE_NOOP("country", "Monaco")}, {156, QT_TRANSLATE_NOOP("country", "Mongolia")},
	    {157, QT_TRANSLATE_NOOP("country", "Montenegro")}, {158, QT_TRANSLATE_NOOP("country", "Montserrat")},
	    {159, QT_TRANSLATE_NOOP("country", "Morocco")}, {160, QT_TRANSLATE_NOOP("country", "Mozambique")},
	    {161, QT_TRANSLATE_NOOP("country", "Myanmar")}, {162, QT_TRANSLATE_NOOP("country", "Namibia")},
	    {163, QT_TRANSLATE_NOOP("country", "NauruCountry")}, {164, QT_TRANSLATE_NOOP("country", "Nepal")},
	    {165, QT_TRANSLATE_NOOP("country", "Netherlands")}, {166, QT_TRANSLATE_NOOP("country", "NewCaledonia")},
	    {167, QT_TRANSLATE_NOOP("country", "NewZealand")}, {168, QT_TRANSLATE_NOOP("country", "Nicaragua")},
	    {169, QT_TRANSLATE_NOOP("country", "Nigeria")}, {170, QT_TRANSLATE_NOOP("country", "Niger")},
	    {171, QT_TRANSLATE_NOOP("country", "Niue")}, {172, QT_TRANSLATE_NOOP("country", "NorfolkIsland")},
	    {173, QT_TRANSLATE_NOOP("country", "NorthernMarianaIslands")},
	    {174, QT_TRANSLATE_NOOP("country", "DemocraticRepublicOfKorea")}, {175, QT_TRANSLATE_NOOP("country", "Norway")},
	    {176, QT_TRANSLATE_NOOP("country", "Oman")}, {178, QT_TRANSLATE_NOOP("country", "Pakistan")},
	    {179, QT_TRANSLATE_NOOP("country", "Palau")}, {180, QT_TRANSLATE_NOOP("country", "PalestinianTerritories")},
	    {181, QT_TRANSLATE_NOOP("country", "Panama")}, {182, QT_TRANSLATE_NOOP("country", "PapuaNewGuinea")},
	    {183, QT_TRANSLATE_NOOP("country", "Paraguay")}, {184, QT_TRANSLATE_NOOP("country", "Peru")},
	    {185, QT_TRANSLATE_NOOP("country", "Philippines")}, {187, QT_TRANSLATE_NOOP("country", "Poland")},
	    {188, QT_TRANSLATE_NOOP("country", "Portugal")}, {189, QT_TRANSLATE_NOOP("country", "PuertoRico")},
	    {190, QT_TRANSLATE_NOOP("country", "Qatar")}, {191, QT_TRANSLATE_NOOP("country", "Reunion")},
	    {192, QT_TRANSLATE_NOOP("country", "Romania")}, {193, QT_TRANSLATE_NOOP("country", "RussianFederation")},
	    {194, QT_TRANSLATE_NOOP("country", "Rwanda")}, {196, QT_TRANSLATE_NOOP("country", "SaintHelena")},
	    {197, QT_TRANSLATE_NOOP("country", "SaintKittsAndNevis")}, {198, QT_TRANSLATE_NOOP("country", "SaintLucia")},
	    {200, QT_TRANSLATE_NOOP("country", "SaintPierreAndMiquelon")},
	    {201, QT_TRANSLATE_NOOP("country", "SaintVincentAndTheGrenadines")},
	    {202, QT_TRANSLATE_NOOP("country", "Samoa")}, {203, QT_TRANSLATE_NOOP("country", "SanMarino")},
	    {204, QT_TRANSLATE_NOOP("country", "SaoTomeAndPrincipe")}, {205, QT_TRANSLATE_NOOP("country", "SaudiArabia")},
	    {206, QT_TRANSLATE_NOOP("country", "Senegal")}, {207, QT_TRANSLATE_NOOP("country", "Serbia")},
	    {208, QT_TRANSLATE_NOOP("country", "Seychelles")}, {209, QT_TRANSLATE_NOOP("country", "SierraLeone")},
	    {210, QT_TRANSLATE_NOOP("country", "Singapore")}, {212, QT_TRANSLATE_NOOP("country", "Slovakia")},
	    {213, QT_TRANSLATE_NOOP("country", "Slovenia")}, {214, QT_TRANSLATE_NOOP("country", "SolomonIslands")},
	    {215, QT_TRANSLATE_NOOP("country", "Somalia")}, {216, QT_TRANSLATE_NOOP("country", "SouthAfrica")},
	    {218, QT_TRANSLATE_NOOP("country", "RepublicOfKorea")}, {220, QT_TRANSLATE_NOOP("country", "Spain")},
	    {221, QT_TRANSLATE_NOOP("country", "SriLanka")}, {222, QT_TRANSLATE_NOOP("country", "Sudan")},
	    {223, QT_TRANSLATE_NOOP("country", "Suriname")}, {225, QT_TRANSLATE_NOOP("country", "Sweden")},
	    {226, QT_TRANSLATE_NOOP("country", "Switzerland")}, {227, QT_TRANSLATE_NOOP("country", "Syria")},
	    {228, QT_TRANSLATE_NOOP("country", "Taiwan")}, {229, QT_TRANSLATE_NOOP("country", "Tajikistan")},
	    {230, QT_TRANSLATE_NOOP("country", "Tanzania")}, {231, QT_TRANSLATE_NOOP("country", "Thailand")},
	    {233, QT_TRANSLATE_NOOP("country", "Togo")}, {234, QT_TRANSLATE_NOOP("country", "Tokelau")},
	    {235, QT_TRANSLATE_NOOP("country", "Tonga")}, {236, QT_TRANSLATE_NOOP("country", "TrinidadAndTobago")},
	    {238, QT_TRANSLATE_NOOP("country", "Tunisia")}, {239, QT_TRANSLATE_NOOP("country", "Turkey")},
	    {240, QT_TRANSLATE_NOOP("country", "Turkmenistan")},
	    {241, QT_TRANSLATE_NOOP("country", "TurksAndCaicosIslands")}, {242, QT_TRANSLATE_NOOP("country", "Tuvalu")},
	    {243, QT_TRANSLATE_NOOP("country", "Uganda")}, {244, QT_TRANSLATE_NOOP("country", "Ukraine")},
	    {245, QT_TRANSLATE_NOOP("country", "UnitedArabEmirates")}, {246, QT_TRANSLATE_NOOP("country", "UnitedKingdom")},
	    {248, QT_TRANSLATE_NOOP("country", "UnitedStates")}, {250, QT_TRANSLATE_NOOP("country", "Uruguay")},
	    {251, QT_TRANSLATE_NOOP("country", "Uzbekistan")}, {252, QT_TRANSLATE_NOOP("country", "Vanuatu")},
	    {254, QT_TRANSLATE_NOOP("country", "Venezuela")}, {255, QT_TRANSLATE_NOOP("country", "Vietnam")},
	    {256, QT_TRANSLATE_NOOP("country", "WallisAndFutunaIslands")}, {259, QT_TRANSLATE_NOOP("country", "Yemen")},
	    {260, QT_TRANSLATE_NOOP("country", "Zambia")}, {261, QT_TRANSLATE_NOOP("country", "Zimbabwe")}
};

// Gives the catalogue identifier of a territory, or null when the table does not list it. The
// pointer refers to a string literal, so it stays valid for the whole run and the caller must not
// free it.
const char *countryIdentifier(QLocale::Territory territory) {
	// A linear scan that stops at the first match, so it does not rely on the table being sorted,
	// and a second row with the same number would never be reached. Territory 84 gives "France".
	for (const auto &country : kCountries)
		if (country.territory == int(territory)) return country.identifier;
	// The numbers have gaps: 2 and 9, for example, have no row and end here.
	return nullptr;
}

// The name from the locale data the system ships (the one the dial plans use), in `language`.
QString localeDataName(QLocale::Territory territory, const QLocale &language) {
	// The code, such as "DE" for Germany, serves twice: it builds the ICU locale and is later
	// compared with ICU's answer to recognise a missing name.
	const QString code = QLocale::territoryToCode(territory);
	// Without a code there is no region to ask ICU about; the empty result sends the caller on to
	// its fallback.
	if (code.isEmpty()) return {};
	icu::UnicodeString name;
	// "und" stands for an undetermined language, since only the region of this first locale
	// matters; the second one decides the language of the answer. With "DE" and a French locale,
	// ICU writes "Allemagne" into name. The byte arrays made by toLatin1() live until the end of
	// the statement, long enough for the Locale constructors to read them; keeping their
	// constData() pointers in variables beforehand would leave those dangling.
	icu::Locale("und", code.toLatin1().constData())
	    .getDisplayCountry(icu::Locale(language.name().toLatin1().constData()), name);
	// ICU keeps its text in UTF-16, as QString does, so no conversion is needed. The length is
	// passed because the buffer need not end with a null character, and fromUtf16() copies the
	// characters, so the result outlives name.
	const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(name.getBuffer()), name.length());
	// Without data for the region ICU answers with its code.
	return text == code ? QString() : text;
}
} // namespace

// Works from the most specific source to the most general. For Germany in a French interface with
// no catalogue entry, the lookup gives back "Germany" unchanged, ICU is asked and answers
// "Allemagne". For the United Kingdom in English, also without an entry, "UnitedKingdom" comes
// back, ICU is skipped and Qt gives "United Kingdom".
QString CountryNames::getCountryName(QLocale::Territory territory) {
	const char *identifier = countryIdentifier(territory);
	// This test must come before the lookup, which needs an identifier. Such a territory gets its
	// English name whatever the language of the interface.
	if (!identifier) return QLocale::territoryToString(territory);
	// The context has to be the same "country" as in the table's markers, or no entry would be
	// found.
	const QString translated = QCoreApplication::translate("country", identifier);
	// translate() returns its source text when it finds no entry, so an equal result is taken as
	// untranslated. A real translation spelled like its identifier, such as "France" in French,
	// also goes on to the sources below, which can supply the same name.
	if (translated != QLatin1String(identifier)) return translated;
	auto state = ProgramState::getInstance();
	// The application's own locale comes first, as it may differ from the default one; without a
	// ProgramState the default QLocale is used.
	const QLocale language = state ? state->getLocale() : QLocale();
	// English and the C locale need no ICU lookup, because the last line already gives an English
	// name.
	if (language.language() != QLocale::English && language.language() != QLocale::C) {
		// An empty name means that ICU has no name for the region or that the territory has no
		// code; both fall through to the English name.
		if (const QString name = localeDataName(territory, language); !name.isEmpty()) return name;
	}
	// Spaced for reading, unlike the identifier: "United States" rather than "UnitedStates".
	return QLocale::territoryToString(territory);
}
