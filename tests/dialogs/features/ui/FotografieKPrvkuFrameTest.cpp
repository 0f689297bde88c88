// The "Fotografie" page of the tree dialog as the user drives it: a JPEG added from a file
// is named after the survey code and stored upright beside the project, drawn as a thumbnail
// and opened in the viewer on a click; removing asks first and keeps a file other elements
// still use; the survey code and an unsaved project are checked before anything is written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "canvas/ObrazkyPomocne.h"
#include "canvas/obrazky/ObrazkyZaklad.h"
#include "canvas/ui/ProhlizecObrazku.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/ui/PoriditFotku.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/frFotografieKPrvku.h"
#include "elements/landscape/PrvekRostlina.h"
#include "plantdb/FotografieKPrvkuUtil.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

// A saved project with one surveyed tree and its dialog open on the photo page.
struct tStromSFotkami {
    QTemporaryDir dir;
    tProjekt projekt;
    tOkno okno;
    tRostlina *strom;
    tVyber v;
    std::unique_ptr<TRostlinaForm> f;
    TfrFotografieKPrvkuFrame *fr = nullptr;
    QString zvolenySoubor;
    QString startovniSlozka;
    TfrFotografieKPrvkuFrame::tVyberSouboru predchozi;

    explicit tStromSFotkami(const QString &kod, bool ulozeny = true) {
        projekt.NazevSouboru = dir.filePath(QStringLiteral("Zahrada.htw"));
        projekt.ZadalNazevSouboru = ulozeny;
        projekt.SlozkaFotografieKPrvku = QStringLiteral("Fotografie");
        okno.Projekt = &projekt;
        strom = new tRostlina(&projekt);
        strom->r.InvKod = kod;
        strom->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
        projekt.VsechnyPrvky.Add(strom, false);
        v.Add(strom, false);
        predchozi = TfrFotografieKPrvkuFrame::NastavVyberSouboru([this](QWidget *, const QString &start) {
            startovniSlozka = start;
            return zvolenySoubor;
        });
        f = std::make_unique<TRostlinaForm>();
        f->Nastav(&v, &okno, false);
        f->show();
        f->Pages->setCurrentWidget(f->pFotografie);
        fr = f->findChild<TfrFotografieKPrvkuFrame *>();
        QCoreApplication::processEvents();
    }
    ~tStromSFotkami() {
        f.reset();
        TfrFotografieKPrvkuFrame::NastavVyberSouboru(predchozi);
    }
    QString Fotka(const QString &nazev) const { return dir.filePath(QStringLiteral("Fotografie/") + nazev); }
    void VytvorZdroj(const QByteArray &jpeg) {
        QDir().mkpath(dir.filePath(QStringLiteral("zdroj")));
        zvolenySoubor = dir.filePath(QStringLiteral("zdroj/IMG_0001.jpg"));
        QFile s(zvolenySoubor);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(jpeg);
    }
    QRect Bunka(int radek, int sloupec) const {
        return fr->eFotky->visualRect(fr->eFotky->model()->index(radek, sloupec));
    }
};

QByteArray ZelenaFotka(int w, int h, int orientace) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(QColor(20, 170, 40));
    tExifBajty exif(false);
    exif.Ascii(0, 272, "Model Z");
    exif.Short(0, 0x0112, uint16_t(orientace));
    return ZapisJpeg(img, exif.App1());
}

QByteArray SeznamFotek(const tFotografieKPrvkuSeznam &s) {
    TMemoryStream m;
    s.Put(m);
    return m.Data();
}

} // namespace

TEST(FotografieKPrvkuFrame, PridaniZeSouboruNahledProhlizecAUlozeni) {
    tZaznamDialogu dialogy;
    tStromSFotkami t(QStringLiteral("A/1:b"));
    ASSERT_NE(t.fr, nullptr);
    ASSERT_EQ(t.f->Pages->tabText(t.f->Pages->indexOf(t.f->pFotografie)), QStringLiteral("Fotografie"));
    EXPECT_TRUE(t.fr->aPridatZeSouboru->isEnabled());
    EXPECT_FALSE(t.fr->aOdstranit->isEnabled());
    t.VytvorZdroj(ZelenaFotka(64, 48, 6));

    QTest::mouseClick(t.fr->aPridatZeSouboru, Qt::LeftButton);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    const tFotografieKPrvkuSeznam &s = t.strom->r.FotografieKPrvkuSeznam;
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s[0].NazevSouboru, QStringLiteral("Ax1xb_1.jpg"));
    EXPECT_EQ(s[0].CisloSouboru, 1);
    EXPECT_TRUE(s[0].Popis.isEmpty());
    EXPECT_GT(s[0].Datum, 40000.0);
    ASSERT_TRUE(QFile::exists(t.Fotka(QStringLiteral("Ax1xb_1.jpg"))));
    EXPECT_EQ(t.startovniSlozka, t.dir.path());
    EXPECT_EQ(t.projekt.Slozky.SlozkaNacistFotografieKPrvku, t.dir.filePath(QStringLiteral("zdroj")));
    // The code names the files now: it cannot be changed while the tree has photos, and its
    // field shows it in the dialog's colour instead of the colour of an edit.
    EXPECT_TRUE(t.f->eInvKod->isReadOnly());
    {
        QTabBar *listy = t.f->Pages->tabBar();
        QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(t.f->Pages->indexOf(t.f->pInventarizace1)).center());
        ASSERT_TRUE(t.f->eInvKod->isVisible());
        const QImage pole = t.f->eInvKod->grab().toImage();
        const QColor pozadi = pole.pixelColor(pole.width() - 6, pole.height() / 2);
        EXPECT_EQ(pozadi.rgb(), t.f->palette().color(QPalette::Window).rgb()) << pozadi.name().toStdString();
        EXPECT_NE(pozadi.rgb(), t.f->palette().color(QPalette::Base).rgb());
        QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(t.f->Pages->indexOf(t.f->pFotografie)).center());
    }
    ASSERT_EQ(t.fr->eFotky->topLevelItemCount(), 1);

    // The thumbnail is drawn in the first column.
    t.fr->eFotky->viewport()->repaint();
    const QImage obraz = t.fr->eFotky->viewport()->grab().toImage();
    const QPoint stred = t.Bunka(0, 0).center();
    const QColor c = obraz.pixelColor(stred);
    EXPECT_TRUE(c.green() > 130 && c.red() < 80 && c.blue() < 90) << c.name().toStdString();

    // The pointer turns into the hand over the thumbnail only, also after leaving the rows.
    QWidget *plocha = t.fr->eFotky->viewport();
    const struct {
        const char *kde;
        QPoint bod;
        Qt::CursorShape kurzor;
    } pohyby[] = {
        {"thumbnail", stred, Qt::PointingHandCursor},
        {"texts", t.Bunka(0, 1).center(), Qt::ArrowCursor},
        {"thumbnail again", stred, Qt::PointingHandCursor},
        {"below the last row", QPoint(stred.x(), t.Bunka(0, 0).bottom() + 20), Qt::ArrowCursor},
    };
    ASSERT_LT(t.Bunka(0, 0).bottom() + 20, plocha->height());
    for (const auto &p : pohyby) {
        QTest::mouseMove(plocha, p.bod);
        QCoreApplication::processEvents();
        EXPECT_EQ(plocha->cursor().shape(), p.kurzor) << p.kde;
    }

    // A click on the thumbnail opens the viewer on the upright photo.
    QSize videno;
    QString titulek;
    QTimer hlidac;
    hlidac.setInterval(5);
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        if (auto *p = qobject_cast<TProhlizecObrazkuForm *>(QApplication::activeModalWidget())) {
            videno = p->Obrazek().size();
            titulek = p->windowTitle();
            p->close();
            hlidac.stop();
        }
    });
    hlidac.start();
    QTest::mouseClick(t.fr->eFotky->viewport(), Qt::LeftButton, {}, stred);
    hlidac.stop();
    EXPECT_EQ(videno, QSize(48, 64));
    EXPECT_TRUE(titulek.contains(QStringLiteral("48 x 64"))) << titulek.toStdString();

    // The photo list goes through the plant record's stored form unchanged.
    TMemoryStream m;
    t.strom->r.Put(m);
    m.SetPosition(0);
    tRostlinaObj zpet;
    zpet.Get(m);
    EXPECT_EQ(SeznamFotek(zpet.FotografieKPrvkuSeznam), SeznamFotek(s));
    EXPECT_TRUE(zpet.FotografieKPrvkuSeznam == s);

    // A second photo takes the next number.
    QTest::mouseClick(t.fr->aPridatZeSouboru, Qt::LeftButton);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s[1].NazevSouboru, QStringLiteral("Ax1xb_2.jpg"));
}

TEST(FotografieKPrvkuFrame, OdstraneniSeNejdrivZeptaASdilenySouborZustane) {
    tZaznamDialogu dialogy;
    tStromSFotkami t(QStringLiteral("K1"));
    t.VytvorZdroj(ZelenaFotka(20, 20, 1));
    QTest::mouseClick(t.fr->aPridatZeSouboru, Qt::LeftButton);
    QTest::mouseClick(t.fr->aPridatZeSouboru, Qt::LeftButton);
    tFotografieKPrvkuSeznam &s = t.strom->r.FotografieKPrvkuSeznam;
    ASSERT_EQ(s.Count(), 2);
    // Two more trees refer to the second file (one spelling it in other case).
    for (const QString &nazev : {QStringLiteral("K1_2.jpg"), QStringLiteral("k1_2.JPG")}) {
        auto *jiny = new tRostlina(&t.projekt);
        auto p = std::make_unique<tFotografieKPrvku>();
        p->NazevSouboru = nazev;
        jiny->r.FotografieKPrvkuSeznam.Add(std::move(p));
        jiny->SetIdPrvku(t.projekt.VsechnyPrvky.DejVolneIdPrvku());
        t.projekt.VsechnyPrvky.Add(jiny, false);
    }
    auto vyber = [&](int radek) {
        QTest::mouseClick(t.fr->eFotky->viewport(), Qt::LeftButton, {}, t.Bunka(radek, 1).center());
    };
    const QString rel1 = QDir::toNativeSeparators(QStringLiteral("Fotografie/K1_1.jpg"));
    const QString rel2 = QDir::toNativeSeparators(QStringLiteral("Fotografie/K1_2.jpg"));
    const struct {
        int radek;
        int odpoved;  // 1 Yes, 0 No, -1 Cancel
        QString otazka;
        int zbyva;
        bool soubor1, soubor2;
    } kroky[] = {
        {1, 0,
         QStringLiteral("Opravdu chcete odstranit fotografii \"%1\" od vybraného prvku?\r\n\r\nSoubor nebude odstraněn "
                        "z disku, protože na něj odkazují další prvky (celkem 2).")
             .arg(rel2),
         2, true, true},
        {1, -1, {}, 2, true, true},
        {1, 1, {}, 1, true, true},  // shared: the reference goes, the file stays
        {0, 1,
         QStringLiteral("Opravdu chcete odstranit fotografii od vybraného prvku a zároveň smazat soubor \"%1\", ve "
                        "kterém je fotografie uložena?\r\n\r\nSmazání souboru s fotografií z disku není možné vrátit "
                        "funkcí Zpět.")
             .arg(rel1),
         0, false, true},
    };
    for (const auto &k : kroky) {
        SCOPED_TRACE(testing::Message() << "row " << k.radek << " answer " << k.odpoved);
        vyber(k.radek);
        ASSERT_TRUE(t.fr->aOdstranit->isEnabled());
        dialogy.zaznamy.clear();
        dialogy.odpovedi = {k.odpoved};
        QTest::mouseClick(t.fr->aOdstranit, Qt::LeftButton);
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("AnoNeStorno"));
        if (!k.otazka.isEmpty()) EXPECT_EQ(dialogy.zaznamy[0].text, k.otazka);
        EXPECT_EQ(s.Count(), k.zbyva);
        EXPECT_EQ(QFile::exists(t.Fotka(QStringLiteral("K1_1.jpg"))), k.soubor1);
        EXPECT_EQ(QFile::exists(t.Fotka(QStringLiteral("K1_2.jpg"))), k.soubor2);
        EXPECT_EQ(t.fr->eFotky->topLevelItemCount(), k.zbyva);
    }
    EXPECT_FALSE(t.fr->aOdstranit->isEnabled());
    EXPECT_FALSE(t.f->eInvKod->isReadOnly());
}

TEST(FotografieKPrvkuFrame, KodANeulozenyProjektSeKontrolujiPredZapisem) {
    const struct {
        QString kod;
        bool ulozeny;
        QString zprava;
    } pripady[] = {
        {QStringLiteral("  "), false,
         QStringLiteral("Před připojením fotografií je nutné vyplnit inventarizační kód - ten je pak použit jako "
                        "prefix u názvů souborů.")},
        {QStringLiteral("K5"), false,
         QStringLiteral("Než budete tuto funkci používat, projekt prosím uložte (aby byla k dispozici informace o "
                        "složce, ve které je projekt uložený).")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.zprava.toStdString());
        tZaznamDialogu dialogy;
        tStromSFotkami t(p.kod, p.ulozeny);
        t.VytvorZdroj(ZelenaFotka(20, 20, 1));
        QTest::mouseClick(t.fr->aPridatZeSouboru, Qt::LeftButton);
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].text, p.zprava);
        EXPECT_EQ(t.strom->r.FotografieKPrvkuSeznam.Count(), 0);
        EXPECT_TRUE(t.startovniSlozka.isEmpty());  // the open dialog never came up
        EXPECT_FALSE(QDir(t.dir.filePath(QStringLiteral("Fotografie"))).exists());
    }
}

TEST(FotografieKPrvkuFrame, ChybejiciSouborKameraAViceStromu) {
    tZaznamDialogu dialogy;
    tStromSFotkami t(QStringLiteral("Z9"));
    // A photo whose file has gone is listed as missing and stays.
    auto p = std::make_unique<tFotografieKPrvku>();
    p->NazevSouboru = QStringLiteral("Z9_1.jpg");
    p->CisloSouboru = 1;
    t.strom->r.FotografieKPrvkuSeznam.Add(std::move(p));
    t.fr->NactiFotky();
    t.fr->eFotky->viewport()->repaint();
    const QImage obraz = t.fr->eFotky->viewport()->grab().toImage();
    bool cervena = false;
    const QRect b = t.Bunka(0, 0);
    for (int y = b.top(); y <= b.bottom() && !cervena; ++y)
        for (int x = b.left(); x <= b.right() && !cervena; ++x) {
            const QColor c = obraz.pixelColor(x, y);
            cervena = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(cervena) << "no red text in the thumbnail cell";
    EXPECT_EQ(t.fr->FotoCache().DejNactenouFotku(t.Fotka(QStringLiteral("Z9_1.jpg"))), nullptr);
    EXPECT_EQ(t.strom->r.FotografieKPrvkuSeznam.Count(), 1);

    // The camera: without a registered camera dialog the button is off; with one, its photo
    // is stored like a file's, and a cancelled dialog stores nothing.
    EXPECT_FALSE(t.fr->aPridatZFotoaparatu->isEnabled());
    const tPoriditFotku stara = PoriditFotku();
    QImage dalsi(30, 10, QImage::Format_RGB32);
    dalsi.fill(Qt::blue);
    PoriditFotku() = [&dalsi](QWidget *) { return dalsi; };
    t.fr->NastavAkce();
    ASSERT_TRUE(t.fr->aPridatZFotoaparatu->isEnabled());
    QTest::mouseClick(t.fr->aPridatZFotoaparatu, Qt::LeftButton);
    dalsi = QImage();
    QTest::mouseClick(t.fr->aPridatZFotoaparatu, Qt::LeftButton);
    PoriditFotku() = stara;
    ASSERT_EQ(t.strom->r.FotografieKPrvkuSeznam.Count(), 2);
    EXPECT_EQ(t.strom->r.FotografieKPrvkuSeznam[1].NazevSouboru, QStringLiteral("Z9_2.jpg"));
    EXPECT_TRUE(QFile::exists(t.Fotka(QStringLiteral("Z9_2.jpg"))));
    EXPECT_TRUE(dialogy.zaznamy.empty());

    // Two trees at once: the page has nothing to bind to.
    tRostlina druhy(nullptr);
    tVyber v;
    v.Add(t.strom, false);
    v.Add(&druhy, false);
    TRostlinaForm f;
    f.Nastav(&v, &t.okno, false);
    auto *fr = f.findChild<TfrFotografieKPrvkuFrame *>();
    ASSERT_NE(fr, nullptr);
    EXPECT_FALSE(fr->aPridatZeSouboru->isEnabled());
    EXPECT_FALSE(fr->aOdstranit->isEnabled());
    EXPECT_EQ(fr->eFotky->topLevelItemCount(), 0);
}

TEST(FotografieKPrvkuFrame, NovaFotkaNaMisteOdstranenePrekresliSvujNahled) {
    // Removing the only photo frees its number; the next photo added in the same dialog takes
    // that file name again and must show its own picture, not the one removed.
    tZaznamDialogu dialogy;
    tStromSFotkami t(QStringLiteral("N1"));
    t.VytvorZdroj(ZelenaFotka(40, 30, 1));
    QTest::mouseClick(t.fr->aPridatZeSouboru, Qt::LeftButton);
    tFotografieKPrvkuSeznam &s = t.strom->r.FotografieKPrvkuSeznam;
    ASSERT_EQ(s.Count(), 1);
    auto barvaNahledu = [&t] {
        t.fr->eFotky->viewport()->repaint();
        return t.fr->eFotky->viewport()->grab().toImage().pixelColor(t.Bunka(0, 0).center());
    };
    const QColor puvodni = barvaNahledu();
    EXPECT_TRUE(puvodni.green() > 130 && puvodni.red() < 80) << puvodni.name().toStdString();

    QTest::mouseClick(t.fr->eFotky->viewport(), Qt::LeftButton, {}, t.Bunka(0, 1).center());
    dialogy.odpovedi = {1};
    QTest::mouseClick(t.fr->aOdstranit, Qt::LeftButton);
    ASSERT_EQ(s.Count(), 0);
    ASSERT_FALSE(QFile::exists(t.Fotka(QStringLiteral("N1_1.jpg"))));

    QImage cervena(40, 30, QImage::Format_RGB888);
    cervena.fill(QColor(210, 30, 30));
    t.VytvorZdroj(ZapisJpeg(cervena, QByteArray()));
    QTest::mouseClick(t.fr->aPridatZeSouboru, Qt::LeftButton);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s[0].NazevSouboru, QStringLiteral("N1_1.jpg"));
    const QColor nova = barvaNahledu();
    EXPECT_TRUE(nova.red() > 170 && nova.green() < 80) << nova.name().toStdString();
}

TEST(FotografieKPrvkuFrame, SouborKteryNeniFotkouNicNezapise) {
    // The file picked is gone by the time it is read, or is no JPEG at all: the user is told,
    // and neither the list nor the photo folder gains anything.
    const struct {
        const char *nazev;
        QByteArray obsah;  // empty: the file does not exist
        QString zprava;
    } pripady[] = {
        {"zmizely", {}, QStringLiteral("Ukládání fotografie se nepodařilo - fotografie je prázdná.")},
        {"text", QByteArray("Tohle neni fotka, jen text s priponou jpg.\n"), ObrazkyZaklad::ChybaFormatu("JPEG")},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tZaznamDialogu dialogy;
        tStromSFotkami t(QStringLiteral("P7"));
        if (p.obsah.isEmpty()) t.zvolenySoubor = t.dir.filePath(QStringLiteral("zdroj/neni.jpg"));
        else t.VytvorZdroj(p.obsah);
        QTest::mouseClick(t.fr->aPridatZeSouboru, Qt::LeftButton);
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_TRUE(dialogy.zaznamy[0].text.startsWith(p.zprava)) << dialogy.zaznamy[0].text.toStdString();
        EXPECT_EQ(t.strom->r.FotografieKPrvkuSeznam.Count(), 0);
        EXPECT_EQ(t.fr->eFotky->topLevelItemCount(), 0);
        EXPECT_TRUE(QDir(t.dir.filePath(QStringLiteral("Fotografie"))).entryList(QDir::Files).isEmpty());
    }
}
