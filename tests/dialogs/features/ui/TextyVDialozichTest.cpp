// Every element dialog of the kind-code factory opened on an element of its kind, as a user
// double-clicks one in the plan: each caption, check box, radio button, button and group title
// on every page reads whole at the size the dialog opens with, none cut by its frame.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "common/KontrolaOken.h"
#include "common/PrvekSDialogem.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/InventarizaceZasahDet.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "dialogs/features/ui/SrafovaniPodleBarvyKvetu.h"
#include "dialogs/features/ui/VlozenyObrazek3DForm.h"
#include "dialogs/features/ui/ZnackyForm.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "elements/structures/Stavby.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "common/Cekani.h"

namespace {
// The titles of a dialog's pages that the user cannot see without scrolling its tab bar.
QStringList SkryteZalozky(QWidget *okno) {
    QStringList chyby;
    for (QTabWidget *t : okno->findChildren<QTabWidget *>()) {
        if (!t->isVisibleTo(okno)) continue;
        QTabBar *listy = t->tabBar();
        for (int i = 0; i < listy->count(); ++i)
            if (listy->isTabVisible(i) && listy->tabRect(i).right() >= listy->width())
                chyby << QStringLiteral("page \"%1\" lies beyond the tab bar").arg(listy->tabText(i));
    }
    return chyby;
}
} // namespace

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
        ASSERT_TRUE(Cekani::Ukazano(p.dialog.get())) << tabulka[i].Trida;
        for (const QString &c : KontrolaOken::UrizleTexty(p.dialog.get()))
            chyby << QString::fromUtf8(tabulka[i].Trida) + QStringLiteral(": ") + c;
        for (const QString &c : SkryteZalozky(p.dialog.get()))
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

// The windows that the element dialogs open in their turn: the wall-object editor of a building
// with its archive, the symbol window with its kind and description dialogs, the three symbol
// editors and the vector editor's element dialog, the line settings, the hatching picker, the
// hatching by flower colour, the survey intervention detail and the catalogue of 3D pictures.
// Each fits a screen of 1280 x 800 with its title bar and its own buttons, and reads whole at
// the size it opens with.
TEST(TextyVDialozich, WallObjectAndSymbolWindowsFitAndShowTheirTextsWhole) {
    tZaznamDialogu zpravy;
    tProjekt projekt;
    tStavba stavba(&projekt);
    const tVrchol v[4] = {{-2.5, -2.5, 0}, {-2.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, -2.5, 0}};
    stavba.OdstranCary();
    stavba.VytvorCaru(4, v, 0xF00B);
    tObjektyNaZdi objekty;
    tObjektyNaZdiArchiv archiv;
    archiv.Polozky.emplace_back();
    tNormalniZnacka normalni;
    tFraktalniZnacka fraktalni;
    tObrazkovaZnacka obrazkova;
    tZnacky knihovna;

    TObjektNaZdiForm objekt;
    objekt.Nastav2(&stavba, 1.0, 0, 2.5, &objekty);
    TObjektyNaZdiArchivFrmForm archivOkno(archiv);
    TZnackyForm znacky(nullptr, &knihovna);
    TZnackaVyberTypuForm typ;
    TZnackaPopisForm popis;
    popis.NASTAV(&normalni);
    TZnackaNormForm editor;
    editor.Nastav(&normalni);
    TZnackaFraktForm fraktal;
    fraktal.Nastav(&fraktalni);
    TZnackaObrazkovaForm obrazek;
    obrazek.Nastav(&obrazkova);
    TZnackaNormPrvekForm prvekZnacky;
    TNastaveniCaryForm cara;
    TVyberSrafovaniForm srafovani;
    TSrafovaniPodleBarvyKvetuForm podleKvetu;
    TInventarizaceZasahDetForm zasah;
    TVlozeneObrazkyForm obrazky3D;
    const QStringList chyby = KontrolaOken::ChybyOken({
        {&objekt, "TObjektNaZdiForm"}, {&archivOkno, "TObjektyNaZdiArchivFrmForm"}, {&znacky, "TZnackyForm"},
        {&typ, "TZnackaVyberTypuForm"}, {&popis, "TZnackaPopisForm"},     {&editor, "TZnackaNormForm"},
        {&fraktal, "TZnackaFraktForm"}, {&obrazek, "TZnackaObrazkovaForm"}, {&prvekZnacky, "TZnackaNormPrvekForm"},
        {&cara, "TNastaveniCaryForm"},   {&srafovani, "TVyberSrafovaniForm"}, {&podleKvetu, "TSrafovaniPodleBarvyKvetuForm"},
        {&zasah, "TInventarizaceZasahDetForm"}, {&obrazky3D, "TVlozeneObrazkyForm"},
    });
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}
