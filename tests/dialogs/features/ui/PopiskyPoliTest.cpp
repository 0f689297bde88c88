// Labels with an accelerator show it underlined instead of a literal "&", and Alt with the
// letter moves into the field they name: every such label of the element and layout dialogs
// has its buddy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/VysadbyForm.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// The accelerator letter of a label's text, or a null character when it has none ("&&" is a
// literal ampersand).
QChar Akcelerator(const QString &text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') return text[i + 1];
            ++i;
        }
    return {};
}

TEST(PopiskyPoli, EveryLabelWithAnAcceleratorHasItsField) {
    const std::pair<const char *, std::function<std::unique_ptr<QWidget>()>> formulare[] = {
        {"TRostlinaForm", [] { return std::make_unique<TRostlinaForm>(); }},
        {"TRadovaVysadbaForm", [] { return std::make_unique<TRadovaVysadbaForm>(); }},
        {"TSkupinaForm", [] { return std::make_unique<TSkupinaForm>(); }},
        {"TRozvrzeniTiskuForm", [] { return std::make_unique<TRozvrzeniTiskuForm>(); }},
    };
    for (const auto &[jmeno, vytvor] : formulare) {
        SCOPED_TRACE(jmeno);
        const std::unique_ptr<QWidget> f = vytvor();
        int sAkceleratorem = 0;
        for (QLabel *l : f->findChildren<QLabel *>()) {
            if (l->textFormat() == Qt::RichText || Akcelerator(l->text()).isNull()) continue;
            ++sAkceleratorem;
            EXPECT_TRUE(l->buddy()) << qPrintable(l->text());
        }
        EXPECT_GT(sAkceleratorem, 0);
    }
}

TEST(PopiskyPoli, TheLabelsThatShowedALiteralAmpersandLeadToTheirFields) {
    // The spacing of a row planting sits in a row of fields, the felling age and the height
    // limit of a tree under their long labels: each once showed its "&".
    TRadovaVysadbaForm rada;
    TRostlinaForm strom;
    const auto popisek = [](QWidget &f, const QString &text) -> QLabel * {
        for (QLabel *l : f.findChildren<QLabel *>())
            if (l->text() == text) return l;
        return nullptr;
    };
    const struct {
        QWidget &formular;
        QString text;
        QWidget *pole;
    } pripady[] = {
        {rada, u"S&pon:"_s, rada.eSpon},
        {strom, u"Po kolika &letech bude rostlina odstraněna (-1 - nebude odstraněna):"_s, strom.eKacet},
        {strom, u"&Maximální výška rostliny (m) (0 - výška není omezena):"_s, strom.eMaxVyska},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(qPrintable(c.text));
        QLabel *l = popisek(c.formular, c.text);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->buddy(), c.pole);
    }
    // Alt and the letter moves into the spacing field, which is on the first page, at the first
    // press: no other item of the form takes the letter.
    rada.show();
    ASSERT_TRUE(Cekani::Aktivni(&rada));
    ASSERT_FALSE(rada.eSpon->hasFocus());
    QTest::keyClick(&rada, 'p', Qt::AltModifier);
    EXPECT_TRUE(rada.eSpon->hasFocus());
}

} // namespace
