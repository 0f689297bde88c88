// The photo strip of a species and the conifer atlas's folder editor: which albums give
// buttons and in what order, the viewer opened below the strip on the chosen photo, the atlas
// frameset written privately, and the bulk change of folder beginnings.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "canvas/ObrazkyPomocne.h"
#include "canvas/ui/ProhlizecObrazku.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "elements/landscape/FotoRostliny.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/Dreviny.h"
#include "plantdb/UkazObrazkyRostliny.h"
#include "plantdb/ui/AdresareFotek.h"
#include "plantdb/ui/ListaFotografii.h"
#include "printing/reports/PripojeneFotky.h"
#include "common/Cekani.h"
#include "tests/common/Uzivatel.h"
#include "common/ZaPripadu.h"

namespace {

// Own and program albums with photos of two plants, installed as the program's albums.
struct tAlba {
    QTemporaryDir dir;
    tFotkyVlastni vlastni{QStringLiteral("Vlastní fotografie"), QString(), QStringLiteral("V")};
    tFotkyVlastni programu{QStringLiteral("Fotografie programu"), QString(), QStringLiteral("P")};
    tFotkyIE arborius{QStringLiteral("Arborius"), QString(), QStringLiteral("A"), QString()};
    tFotkyVlastni *stareV, *stareP;
    tFotkyIE *stareA;
    tConfig staraConfig;
    // These pointers do not own the photos, the albums do. The order is that of the pridej calls:
    // 0 and 1 are the plant's own photos, 2 belongs to another plant and 3 is in the program's
    // album. The tests below pick photos by these indexes.
    std::vector<tFotka *> fotky;

    // The global album pointers and the configuration are saved first and then replaced, so a test
    // may change any switch freely. The destructor puts everything back.
    tAlba() {
        stareV = PripojeneFotky::FotkyVlastni;
        stareP = PripojeneFotky::FotkyProgramu;
        stareA = PripojeneFotky::FotkyArborius;
        PripojeneFotky::FotkyVlastni = &vlastni;
        PripojeneFotky::FotkyProgramu = &programu;
        PripojeneFotky::FotkyArborius = &arborius;
        staraConfig = ConfigDat::Config();
        // Both albums share one folder and one picture file. The tests tell the photos apart by
        // their description and kind.
        vlastni.fCesta = dir.path();
        programu.fCesta = dir.path();
        QImage img(30, 20, QImage::Format_RGB888);
        img.fill(Qt::darkGreen);
        QFile f(dir.filePath(QStringLiteral("dub.jpg")));
        f.open(QIODevice::WriteOnly);
        f.write(ZapisJpeg(img));
        f.close();
        pridej(vlastni, 7, 3, QStringLiteral("habitus"), 0);
        pridej(vlastni, 7, 3, QStringLiteral("list"), 1);
        pridej(vlastni, 8, 3, QStringLiteral("jiny"), 0);  // another plant
        pridej(programu, 7, 3, QStringLiteral("kura"), 3);
    }
    // This body runs before the members are destroyed, so the global pointers stop pointing at the
    // albums while these still exist.
    ~tAlba() {
        PripojeneFotky::FotkyVlastni = stareV;
        PripojeneFotky::FotkyProgramu = stareP;
        PripojeneFotky::FotkyArborius = stareA;
        ConfigDat::Config() = staraConfig;
    }
    // The number, the second key value and the group tie the photo to a plant. The plain pointer
    // is taken before the photo is moved into the album, since f is empty afterwards.
    void pridej(tFotkyVlastni &album, uint16_t cislo, int16_t zadal, const QString &popis, uint8_t typ) {
        auto f = std::make_unique<tFotkaVlastni>(&album);
        f->NastavVlastnosti(QStringLiteral("dub.jpg"), popis, typ);
        f->fRostlinaCislo = cislo;
        f->fRostlinaZadal = zadal;
        f->RostlinaSkupina = 0;
        fotky.push_back(f.get());
        album.AddItem(std::move(f));
    }
};

// Turns the bar into text that can be compared: a divider becomes "|", a button its tooltip and
// anything else "?". The close button has no tooltip, so it appears as an empty string at the end
// of the expected lists.
QStringList TlacitkaListy(const TListaFotografiiForm &f) {
    QStringList l;
    for (QAction *a : f.Lista()->actions()) {
        if (a->isSeparator()) l << QStringLiteral("|");
        else if (auto *b = qobject_cast<QToolButton *>(f.Lista()->widgetForAction(a))) l << b->toolTip();
        else l << QStringLiteral("?");
    }
    return l;
}

} // namespace

TEST(ListaFotografii, TlacitkaPodleAlbAPropojeni) {
    tAlba a;
    // The photos are attached under 3, while the plant carries 3 with the top bit set. They have
    // to match all the same.
    tDrevina dub = Drevina(7, 3 | 0x8000, QStringLiteral("Quercus robur"), QStringLiteral("dub letní"));
    const QString v = QStringLiteral(" - Vlastní fotografie"), p = QStringLiteral(" - Fotografie programu");
    // The expected texts take the names of the kinds at 0, 1 and 3, the kinds given to the plant's
    // photos in tAlba.
    const QString h = QString::fromUtf16(NazvyTypuFotek[0]), l = QString::fromUtf16(NazvyTypuFotek[1]),
                  k = QString::fromUtf16(NazvyTypuFotek[3]);
    // Switching the program's album on adds its photo as a group of its own, between dividers. The
    // photo "jiny" belongs to plant 8 and must appear in neither case.
    const struct {
        bool programu;
        QStringList ocekavane;
    } pripady[] = {
        {false, {h + v, l + v, QStringLiteral("|"), QString()}},
        {true, {h + v, l + v, QStringLiteral("|"), k + p, QStringLiteral("|"), QString()}},
    };
    for (const auto &c : pripady) {
        // All four switches are set explicitly, so the expected buttons do not depend on the
        // configuration the test started with.
        ConfigDat::Config().Propojeni_FotkyHtw = c.programu;
        ConfigDat::Config().Propojeni_Jehlicnany = false;
        ConfigDat::Config().Propojeni_Acer = false;
        ConfigDat::Config().Propojeni_Arborius = false;
        TListaFotografiiForm f;
        f.Nastav(dub, nullptr, false);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Obrázky - Quercus robur (dub letní)"));
        EXPECT_EQ(TlacitkaListy(f), c.ocekavane);
    }
    // A plant without photos gets only the close button, and says why, in a window wide enough
    // for its title (it was once a bare 60 px strip).
    TListaFotografiiForm f;
    f.Nastav(Drevina(99, 3, QStringLiteral("Acer campestre"), QStringLiteral("javor babyka")), nullptr, false);
    EXPECT_EQ(TlacitkaListy(f), QStringList{QString()});
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    ASSERT_NE(f.ZpravaBezObrazku(), nullptr);
    EXPECT_TRUE(f.ZpravaBezObrazku()->isVisible());
    EXPECT_EQ(f.ZpravaBezObrazku()->text(), QStringLiteral("K této rostlině nejsou připojeny žádné obrázky."));
    // A label narrower than its size hint would cut the message off.
    EXPECT_GE(f.ZpravaBezObrazku()->width(), f.ZpravaBezObrazku()->sizeHint().width());
    // The lower bound keeps the title readable, and the upper one stops a long title from
    // stretching the window without limit.
    EXPECT_GT(f.width(), f.fontMetrics().horizontalAdvance(f.windowTitle()));
    EXPECT_LE(f.width(), 1280);
    // The same window made for a plant with photos hides the line again.
    f.Nastav(dub, nullptr, false);
    EXPECT_FALSE(f.ZpravaBezObrazku()->isVisible());
    f.close();
}

TEST(ListaFotografii, HnedUkazatOtevreProhlizecNaZvoleneFotce) {
    tAlba a;
    ConfigDat::Config().Propojeni_FotkyHtw = true;
    tDrevina dub = Drevina(7, 3, QStringLiteral("Quercus robur"), QStringLiteral("dub letní"));
    // -1 stands for no chosen photo, and the viewer then has to start with the first one,
    // "habitus". Index 1 is a later photo of the same album and index 3 one from the program's
    // album, so the choice must also work across albums.
    for (int vychozi : {-1, 1, 3}) {
        SCOPED_TRACE(vychozi);
        TListaFotografiiForm f;
        f.Nastav(dub, vychozi >= 0 ? a.fotky[size_t(vychozi)] : nullptr, true);
        f.show();
        // The viewer is waited for, because it need not be open yet when show returns.
        ASSERT_EVENTUALLY(f.Prohlizec() && f.Prohlizec()->isVisible());
        const QString popis = vychozi < 0 ? QStringLiteral("habitus") : a.fotky[size_t(vychozi)]->fPopis;
        EXPECT_TRUE(f.Prohlizec()->windowTitle().contains(QStringLiteral(" - ") + popis))
            << f.Prohlizec()->windowTitle().toStdString();
        // The size of the picture in dub.jpg shows that the file was really loaded and not just
        // named in the title.
        EXPECT_EQ(f.Prohlizec()->Obrazek().size(), QSize(30, 20));
        // Closing the viewer closes the strip.
        f.Prohlizec()->close();
        EXPECT_EVENTUALLY(!f.isVisible());
    }
}

TEST(ListaFotografii, StrankaArboriusPresSoukromeRamy) {
    tAlba a;
    // The atlas's page of the plant, under the layout the atlas uses.
    const QString koren = a.dir.filePath(QStringLiteral("atlas")) + QLatin1Char('/');
    const QString stranka = koren + QStringLiteral("arborius/rody/quercus/quercus_robur/quercus_robur_ramy.htm");
    QDir().mkpath(QFileInfo(stranka).absolutePath());
    // An empty file is enough: the frameset refers to the page by its path, and its content is
    // never compared.
    QFile s(stranka);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.close();
    a.arborius.Adresar = koren;
    ConfigDat::Config().Propojeni_FotkyHtw = false;
    ConfigDat::Config().Propojeni_Arborius = true;
    QUrl otevreno;
    // The page opener is replaced by one that remembers the address, so no browser starts during
    // the test.
    auto stara = TListaFotografiiForm::NastavOtevreniStranky([&](const QUrl &u) {
        otevreno = u;
        return true;
    });
    TListaFotografiiForm f;
    f.Nastav(Drevina(7, 3, QStringLiteral("Quercus robur")), nullptr, false);
    // The list holds the two own photos and then the atlas page. Dividers are not counted, so the
    // atlas button has index 2 here although it is the fourth action on the bar.
    ASSERT_EQ(f.Seznam().size(), 3u);
    EXPECT_EQ(f.Seznam()[2].album, TListaFotografiiForm::alArborius);
    f.Klik(f.Tlacitko(2));
    TListaFotografiiForm::NastavOtevreniStranky(stara);
    ASSERT_TRUE(otevreno.isLocalFile());
    const QString ramy = otevreno.toLocalFile();
    EXPECT_EQ(QFileInfo(ramy).fileName(), QStringLiteral("Htw2Arborius.html"));
    // Not a fixed name in the shared temporary folder: a folder of its own that only this user
    // can enter.
    EXPECT_NE(QFileInfo(ramy).absolutePath(), QDir::tempPath());
    // The rights of the folder decide, since the page lies inside it. Neither the group nor other
    // users may read or write there.
    const QFile::Permissions pravo = QFileInfo(QFileInfo(ramy).absolutePath()).permissions();
    EXPECT_FALSE(pravo & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup));
    QFile r(ramy);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    const QByteArray b = r.readAll();
    // The length is checked before the first three bytes are compared. They are the UTF-8 byte
    // order mark and are cut off before the text is decoded.
    ASSERT_GE(b.size(), 3);
    EXPECT_EQ(b.left(3), QByteArray("\xEF\xBB\xBF", 3));
    const QString text = QString::fromUtf8(b.mid(3));
    EXPECT_EQ(text, TListaFotografiiForm::TextRamuArborius(koren, stranka));
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"") + koren + QStringLiteral("css/klice.css\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("<frame name=\"dn\" src=\"") + stranka + QLatin1Char('"')));
    EXPECT_TRUE(text.contains(QStringLiteral("$TITLE$")));
    // A Windows path comes out with forward slashes.
    EXPECT_TRUE(TListaFotografiiForm::TextRamuArborius(QStringLiteral("D:\\atlas\\"), QStringLiteral("D:\\a\\b.htm"))
                    .contains(QStringLiteral("src=\"D:/atlas/obsah/up_obsah.html\"")));

    // A page that disappeared is reported, nothing is opened.
    QFile::remove(stranka);
    tZaznamDialogu dialogy;
    otevreno.clear();
    f.Klik(f.Tlacitko(2));
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.startsWith(QStringLiteral("Soubor ")));
    EXPECT_TRUE(dialogy.zaznamy[0].text.endsWith(QStringLiteral(" nebyl nalezen.")));
    EXPECT_TRUE(otevreno.isEmpty());
}

// The end of the strip as the user meets it: the atlas button clicked with the pointer opens
// the frameset page, the close button closes the strip, and so does Escape.
TEST(ListaFotografii, KonecListyAtlasZavritAEscape) {
    tAlba a;
    const QString koren = a.dir.filePath(QStringLiteral("atlas")) + QLatin1Char('/');
    const QString stranka = koren + QStringLiteral("arborius/rody/quercus/quercus_robur/quercus_robur_ramy.htm");
    QDir().mkpath(QFileInfo(stranka).absolutePath());
    QFile s(stranka);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.close();
    a.arborius.Adresar = koren;
    ConfigDat::Config().Propojeni_FotkyHtw = false;
    ConfigDat::Config().Propojeni_Arborius = true;
    // All opened addresses are collected, not just the last one, so the test can prove that the
    // page was opened exactly once.
    std::vector<QUrl> otevreno;
    auto stara = TListaFotografiiForm::NastavOtevreniStranky([&](const QUrl &u) {
        otevreno.push_back(u);
        return true;
    });
    // A failed ASSERT leaves the test at once. This object puts the page opener back on that path
    // too, before the lambda's captured list is gone.
    struct tVrat {
        TListaFotografiiForm::tOtevriStranku f;
        ~tVrat() { TListaFotografiiForm::NastavOtevreniStranky(f); }
    } vrat{stara};

    TListaFotografiiForm f;
    f.Nastav(Drevina(7, 3, QStringLiteral("Quercus robur")), nullptr, false);
    // Own photos, a divider, the atlas page, a divider, the close button.
    ASSERT_EQ(TlacitkaListy(f).size(), 6);
    EXPECT_EQ(TlacitkaListy(f)[3], QStringLiteral("Informace z CD-ROM Arborius"));
    EXPECT_EQ(TlacitkaListy(f)[4], QStringLiteral("|"));
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QToolButton *atlas = f.Tlacitko(2);
    ASSERT_NE(atlas, nullptr);
    ASSERT_TRUE(atlas->isVisible());
    // A real click at the centre of the button is used instead of Klik, so the connection between
    // the button and its action is tested as well.
    QTest::mouseClick(atlas, Qt::LeftButton, {}, atlas->rect().center());
    ASSERT_EQ(otevreno.size(), 1u);
    EXPECT_EQ(QFileInfo(otevreno[0].toLocalFile()).fileName(), QStringLiteral("Htw2Arborius.html"));
    EXPECT_TRUE(f.isVisible()) << "the strip stays while the page is read";

    // The close button stands for no photo or page, so it is looked up by its object name.
    auto *zavrit = f.findChild<QToolButton *>(QStringLiteral("Zavrit"));
    ASSERT_NE(zavrit, nullptr);
    ASSERT_TRUE(zavrit->isVisible());
    // A button pushed past the end of the bar could not be reached by the pointer.
    EXPECT_LE(zavrit->geometry().right(), f.Lista()->width()) << "the close button is not hidden behind the bar's end";
    QTest::mouseClick(zavrit, Qt::LeftButton, {}, zavrit->rect().center());
    EXPECT_EVENTUALLY(!f.isVisible());

    // The same strip is shown again, so closing it must leave it usable.
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EVENTUALLY(!f.isVisible());
    EXPECT_EQ(otevreno.size(), 1u) << "closing opens nothing";
}

TEST(AdresareFotek, HromadnaZamenaAUpravaSlozky) {
    tAdresareFotek orig;
    orig.Add(1, 0, QStringLiteral("d:\\fotky\\habitus\\"));
    orig.Add(2, 4, QStringLiteral("C:\\x\\"));
    orig.Add(3, 200, QStringLiteral("D:\\listy\\"));  // a kind no list knows
    // "D:\" must also match "d:\", so the first and third folders change and keep the rest of
    // their path, while C: stays. An empty beginning changes nothing, although every path starts
    // with it. "c:\x\y" is longer than "C:\x\" and so matches no folder.
    const struct {
        QString puvodni, nova;
        QStringList vysledek;
    } pripady[] = {
        {QStringLiteral("D:\\"), QStringLiteral("E:\\Atlas\\"),
         {QStringLiteral("E:\\Atlas\\fotky\\habitus\\"), QStringLiteral("C:\\x\\"), QStringLiteral("E:\\Atlas\\listy\\")}},
        {QStringLiteral(""), QStringLiteral("X"), {QStringLiteral("d:\\fotky\\habitus\\"), QStringLiteral("C:\\x\\"), QStringLiteral("D:\\listy\\")}},
        {QStringLiteral("c:\\x\\y"), QStringLiteral("Z"), {QStringLiteral("d:\\fotky\\habitus\\"), QStringLiteral("C:\\x\\"), QStringLiteral("D:\\listy\\")}},
    };
    for (const auto &p : pripady) {
        tAdresareFotek a;
        // Each case works on a new copy, so the replacements do not add up.
        a.CopyFrom(&orig);
        TAdresareFotekForm::ZamenZacatky(a, p.puvodni, p.nova);
        QStringList v;
        for (int i = 0; i < a.Count(); ++i) v << a[i].Cesta;
        EXPECT_EQ(v, p.vysledek) << p.puvodni.toStdString();
    }
    // The first level is the drive with its backslash, in the letter case of the path, or the root
    // slash of a path without a drive.
    EXPECT_EQ(TAdresareFotekForm::PrvniUroven(QStringLiteral("d:\\fotky\\")), QStringLiteral("d:\\"));
    EXPECT_EQ(TAdresareFotekForm::PrvniUroven(QStringLiteral("/media/atlas/")), QStringLiteral("/"));

    // Through the window: the bulk change from the current row, one folder edited, then Storno
    // leaves the atlas's list as it was and OK copies the changes back.
    auto &spust = TAdresareFotekForm::Spust();
    // Plain auto makes a copy here, while spust above is a reference to the shared hook. A second
    // reference would follow the replacements below and could not restore the original.
    const auto stara = spust;
    for (bool potvrdit : {false, true}) {
        tAdresareFotek atlas;
        atlas.CopyFrom(&orig);
        TAdresareFotekForm f;
        f.Nastav(&atlas);
        ASSERT_EQ(f.Mrizka->rowCount(), 3);
        // A kind without a name is shown with its number, so the row can still be recognised.
        EXPECT_EQ(f.Mrizka->item(2, 2)->text(), QStringLiteral("(neznámý obsah 200)"));
        // The current row supplies the beginning that the bulk change offers.
        f.Mrizka->setCurrentCell(0, 1);
        QString predvyplneno;
        // The hook takes the place of running a dialogue: it reads and fills the fields and
        // returns the result the user would have chosen. The cast relies on ZmenitVse opening a
        // dialogue of this very type.
        spust = [&](QDialog &d) {
            auto &z = static_cast<TAdresareFotekZamenaForm &>(d);
            predvyplneno = z.ePuvodni->text();
            z.eNova->setText(QStringLiteral("E:\\Atlas\\"));
            return int(QDialog::Accepted);
        };
        f.ZmenitVse();
        // Row 0 holds "d:\fotky\habitus\", so its first level is offered.
        EXPECT_EQ(predvyplneno, QStringLiteral("d:\\"));
        f.Mrizka->setCurrentCell(1, 1);
        spust = [](QDialog &d) {
            auto &u = static_cast<TAdresarFotekForm &>(d);
            // The folder is entered with spaces around it and without a closing backslash. The
            // grid must then show it trimmed and closed, as "C:\nove\".
            u.eCesta->setText(QStringLiteral("  C:\\nove  "));
            return int(QDialog::Accepted);
        };
        f.Upravit();
        EXPECT_EQ(f.Mrizka->item(1, 1)->text(), QStringLiteral("C:\\nove\\"));
        EXPECT_EQ(f.Adresare()[2].Typ, 200);  // the unknown kind stays when the list had no selection
        if (potvrdit) f.accept();
        else f.reject();
        // Row 0 was changed by the bulk change and row 1 by the single edit. Both have to follow
        // the same decision, taken over on OK and dropped on Storno.
        EXPECT_EQ(atlas[0].Cesta, potvrdit ? QStringLiteral("E:\\Atlas\\fotky\\habitus\\") : orig[0].Cesta);
        EXPECT_EQ(atlas[1].Cesta, potvrdit ? QStringLiteral("C:\\nove\\") : orig[1].Cesta);
    }
    spust = stara;
}

// A folder the user unmarked (Ctrl+click, Ctrl+Space) is no folder to edit: Upravit is greyed
// in the button and the grid's menu, and neither of them opens the folder's dialog or changes
// the list; the change of all folders, which needs no row, stays.
TEST(ListaFotografii, SlozkaOdznacenaUzivatelemSeNeupravuje) {
    tAdresareFotek atlas;
    atlas.Add(1, 0, QStringLiteral("D:\\fotky\\"));
    atlas.Add(2, 1, QStringLiteral("D:\\listy\\"));
    auto &spust = TAdresareFotekForm::Spust();
    const auto stara = spust;
    bool dialog = false;
    // The hook just notes that a dialogue was asked for and rejects it, so a dialogue opened by
    // mistake cannot stop the test waiting for a user.
    spust = [&](QDialog &) {
        dialog = true;
        return int(QDialog::Rejected);
    };
    // The item of the grid's menu, which the user opens by the right button below the rows.
    const auto vNabidce = [](TAdresareFotekForm &f) {
        QTableWidget *g = f.Mrizka;
        bool nabidka = false;
        // The check is queued before the right click, because an open menu can hold control until
        // it closes. It then runs while the menu is up.
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!m) return;
            nabidka = true;
            for (QAction *a : m->actions()) {
                EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << " is not greyed in the menu";
                // The greyed item is clicked as well, since a grey look alone does not prove that
                // the command cannot run.
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            }
            // Clicking a greyed item can leave the menu open, so it is closed here to let the test
            // go on.
            if (m->isVisible()) m->close();
        });
        const QRect posledni = g->visualItemRect(g->item(g->rowCount() - 1, 1));
        Uzivatel::PravyKlikPodRadky(g->viewport(), posledni);
        // Without this check a menu that never opened would pass, because none of the expectations
        // inside the handler would have run.
        EXPECT_TRUE(nabidka) << "the grid's menu did not open";
    };
    const struct {
        const char *nazev;
        std::function<void(TAdresareFotekForm &)> proved;
    } prikazy[] = {
        {"Upravit", [](TAdresareFotekForm &f) { QTest::mouseClick(f.aUpravit, Qt::LeftButton); }},
        {"Upravit in the menu", vNabidce},
    };
    // Two ways of unmarking times two ways of giving the command make four rounds, each with a new
    // window.
    for (const bool mezernikem : {false, true}) {
        for (const auto &c : prikazy) {
            SCOPED_TRACE(std::string(c.nazev) + (mezernikem ? ", unmarked by Ctrl+Space" : ", unmarked by Ctrl+click"));
            TAdresareFotekForm f;
            f.Nastav(&atlas);
            f.show();
            ASSERT_TRUE(Cekani::Ukazano(&f));
            QTableWidget *g = f.Mrizka;
            ASSERT_EQ(g->rowCount(), 2);
            const QPoint bunka = g->visualItemRect(g->item(1, 1)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            // The row is first shown to be selected and the button enabled, so the greyed state
            // below can only come from the unmarking.
            ASSERT_TRUE(g->selectionModel()->isRowSelected(1, QModelIndex()));
            ASSERT_TRUE(f.aUpravit->isEnabled());
            if (mezernikem) QTest::keyClick(g, Qt::Key_Space, Qt::ControlModifier);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            // The row stays current although nothing is selected. This is the case being tested: a
            // command that looked at the current row alone would still edit the folder.
            ASSERT_EQ(g->currentRow(), 1);
            EXPECT_FALSE(f.aUpravit->isEnabled());
            EXPECT_TRUE(f.aZmenitVse->isEnabled());
            // The flag is shared by all the rounds and is cleared just before the command.
            dialog = false;
            c.proved(f);
            EXPECT_FALSE(dialog) << "the folder's dialog opened";
            EXPECT_EQ(f.Adresare()[1].Cesta, atlas[1].Cesta);
        }
    }
    spust = stara;
}

TEST(ListaFotografii, PrikazFotografieRostlinyUkazeDruhPrvku) {
    // The plan's "Fotografie rostlin" on a tree or a planting shows the strip of its species.
    tSlozka slozka;
    tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
    tDreviny db(slozka.Cesta(), slozka.Cesta());
    db.WStrom(0, Drevina(1, 0, QStringLiteral("Quercus robur"), QStringLiteral("dub letní")));
    db.WStrom(1, Drevina(2, 0, QStringLiteral("Tilia cordata"), QStringLiteral("lípa srdčitá")));
    // The shared databank pointer is aimed at a local databank, so the old value is kept and put
    // back before db is destroyed.
    const tDreviny *predchozi = RostlinyVProjektu::Vychozi().Databanka;
    RostlinyVProjektu::Vychozi().Databanka = &db;
    // The function that shows the strip is copied and then replaced by one that notes the Latin
    // name, so no window opens.
    const tUkazObrazkyRostliny stara = UkazObrazkyRostliny();
    QStringList ukazane;
    UkazObrazkyRostliny() = [&](const tDrevina &d) { ukazane << DrevinyDat::DejLatinskyNazev(d); };
    tRostlina strom(nullptr);
    // Rost is the position in the databank: 1 is Tilia cordata and 0 is Quercus robur.
    strom.r.Rost = 1;
    EXPECT_TRUE(FotoRostliny::UkazObrazky(nullptr, &strom));
    tSkupina skupina(nullptr);
    skupina.r.Rost = 0;
    EXPECT_TRUE(FotoRostliny::UkazObrazky(nullptr, &skupina));
    tRostlina bezTaxonu(nullptr);
    bezTaxonu.r.Rost = -1;
    // An element without a species still counts as handled, so the result is true, but no strip is
    // shown for it.
    EXPECT_TRUE(FotoRostliny::UkazObrazky(nullptr, &bezTaxonu));
    // Without an element there is nothing to handle, and the result is false.
    EXPECT_FALSE(FotoRostliny::UkazObrazky(nullptr, nullptr));
    UkazObrazkyRostliny() = stara;
    RostlinyVProjektu::Vychozi().Databanka = predchozi;
    // The names follow the calls, tree first and planting second. Just two entries prove that the
    // last two calls showed nothing.
    EXPECT_EQ(ukazane, QStringList({QStringLiteral("Tilia cordata"), QStringLiteral("Quercus robur")}));
}
