// Qt's own windows speak Czech: the application loads Qt's Czech catalogue, so the standard
// buttons and the file dialog's texts come translated.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "shell/ui/Aplikace.h"

using namespace Qt::StringLiterals;

TEST(PrekladyQt, StandardButtonsAndFileDialogTextsAreCzech) {
    QObject vlastnik;
    QTranslator *t = THortanaAplikace::NactiPrekladyQt(&vlastnik);
    ASSERT_TRUE(t) << "Qt's Czech translations (qt6-translations-l10n) are not installed";
    struct {
        const char *kontext, *text, *cesky;
    } pripady[] = {
        {"QPlatformTheme", "Cancel", "Zrušit"},
        {"QPlatformTheme", "Save", "Uložit"},
        {"QFileDialog", "Look in:", "Hledat v:"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(QCoreApplication::translate(c.kontext, c.text), QString::fromUtf8(c.cesky)) << c.text;
    QDialogButtonBox b(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(b.button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"Zrušit"_s);
    QCoreApplication::removeTranslator(t);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}
