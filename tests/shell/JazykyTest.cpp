// The languages of the user interface: translation files beside the program and the choice
// kept per program path.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "shell/Jazyky.h"

using namespace Qt::StringLiterals;

namespace {

TEST(Jazyky, TranslationFilesBesideTheProgramOfferTheirLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(Jazyky::Najdi(dir.path(), u"hortana"_s).empty());  // none ship: the submenu is disabled
    // Empty files are enough, because the search goes by name. Three of the five must be passed
    // over: one has no language code, one belongs to another program and one has a different
    // extension.
    for (const QString &f : {u"hortana_de.qm"_s, u"hortana_en_GB.qm"_s, u"hortana_.qm"_s, u"jiny_fr.qm"_s,
                             u"hortana_de.ts"_s}) {
        QFile s(dir.filePath(f));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    }
    const auto j = Jazyky::Najdi(dir.path(), u"hortana"_s);
    // Stops the test here on a wrong count, since j[0] and j[1] are read next.
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].Kod, u"de"_s);
    EXPECT_EQ(j[0].Nazev, u"German"_s);
    EXPECT_EQ(j[1].Kod, u"en_GB"_s);
    EXPECT_EQ(j[1].Nazev, u"English (United Kingdom)"_s);
    EXPECT_EQ(Jazyky::Soubor(dir.path(), u"hortana"_s, u"de"_s), dir.filePath(u"hortana_de.qm"_s));
}

TEST(Jazyky, ChoiceIsKeptPerProgramPathAndDefaultIsEmpty) {
    const QString a = u"/opt/hortana/bin/hortana"_s, b = u"/home/x/build/hortana"_s;
    Jazyky::Zvol(a, u"de"_s);
    Jazyky::Zvol(b, u"en_GB"_s);
    EXPECT_EQ(Jazyky::Zvoleny(a), u"de"_s);
    EXPECT_EQ(Jazyky::Zvoleny(b), u"en_GB"_s);
    // Choosing an empty code returns this path to the default, the same answer a path never stored
    // gives.
    Jazyky::Zvol(a, QString());
    EXPECT_EQ(Jazyky::Zvoleny(a), QString());
    EXPECT_EQ(Jazyky::Zvoleny(u"/neni/hortana"_s), QString());
    // QSettings outlives the process, so the stored choices are removed to keep them out of later
    // runs.
    QSettings().remove(u"SOFTWARE/HTW/Locales"_s);
}

} // namespace
