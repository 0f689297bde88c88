// Every element dialog of the kind-code factory opened on an element of its kind, as a user
// double-clicks one in the plan: each caption, check box, radio button, button and group title
// on every page reads whole at the size the dialog opens with, none cut by its frame.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "common/KontrolaOken.h"
#include "common/PrvekSDialogem.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "project/KodyPrvku.h"

TEST(TextyVDialozich, EveryElementDialogShowsItsTextsWhole) {
    tZaznamDialogu zpravy;
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku> registrace;
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    QStringList chyby;
    int otevreno = 0;
    for (int i = 0; i < pocet; ++i) {
        tPrvekSDialogem p(tabulka[i].Kod);
        if (!p.prvek || !p.dialog) continue;
        ++otevreno;
        p.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.dialog.get())) << tabulka[i].Trida;
        for (const QString &c : KontrolaOken::UrizleTexty(p.dialog.get()))
            chyby << QString::fromUtf8(tabulka[i].Trida) + QStringLiteral(": ") + c;
        p.dialog->reject();
    }
    // The paths, walls, buildings, garden features, texts and dimensions are all among them.
    EXPECT_GE(otevreno, 50);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

// The check itself finds what a user would see: a caption squeezed below its text, and a
// check box pushed past the right edge of its group.
TEST(TextyVDialozich, TheCheckFindsACutCaption) {
    QDialog d;
    auto *l = new QLabel(QStringLiteral("Výška (tloušťka) zpevněné plochy:"), &d);
    l->setObjectName(QStringLiteral("uzky"));
    l->setFixedWidth(40);
    auto *g = new QGroupBox(QStringLiteral("Skupina"), &d);
    g->setGeometry(0, 60, 80, 60);
    auto *b = new QCheckBox(QStringLiteral("Nepropojovat na začátku"), g);
    b->setObjectName(QStringLiteral("venku"));
    b->setGeometry(10, 20, 200, 20);
    d.resize(300, 200);
    d.setMinimumSize(300, 200);
    d.setMaximumSize(300, 200);
    d.show();
    const QStringList chyby = KontrolaOken::UrizleTexty(&d);
    EXPECT_TRUE(chyby.filter(QStringLiteral("uzky")).size() == 1) << chyby.join('\n').toStdString();
    EXPECT_TRUE(chyby.filter(QStringLiteral("venku \"Nepropojovat na začátku\" is cut off")).size() == 1)
        << chyby.join('\n').toStdString();
    l->setFixedWidth(l->sizeHint().width());
    b->setGeometry(10, 20, 60, 20);
    b->setFixedWidth(b->sizeHint().width());
    g->setGeometry(0, 60, b->sizeHint().width() + 20, 60);
    EXPECT_TRUE(KontrolaOken::UrizleTexty(&d).isEmpty()) << KontrolaOken::UrizleTexty(&d).join('\n').toStdString();
}
