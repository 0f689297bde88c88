// The "Uložit do projektu" box of the inserted picture's dialog as the user clicks it: the
// kept picture survives an unticking that is taken back, a picture whose source file is gone
// cannot be switched to a link (it would draw a cross and be lost at the next save), and a
// picture the program cannot read names its file in the drawing's message.
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "canvas/PlatnoDat.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "dialogs/features/ui/ObrazekFrame.h"
#include "dialogs/features/ui/ObrazekVProjektuForm.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "elements/landscape/VlozenyObrazek.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

QByteArray Png(int w, int h, QColor barva) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(barva);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

void Zapis(const QString &cesta, const QByteArray &d) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(d);
}

// The element's holder as a save writes it and an opening reads it back.
QByteArray PoUlozeni(const tObrazekVProjektu &o) {
    TMemoryStream m;
    o.VlozenyObrazek.Put(m);
    m.SetPosition(0);
    tVlozenyObrazek zpet;
    zpet.Get(m);
    return zpet.MaData() ? zpet.Data() : QByteArray();
}

// A picture element keeping the bytes of its source file, with its dialog open.
struct tObrazekVDialogu {
    QTemporaryDir dir;
    tProjekt projekt;
    tObrazekVProjektu o{&projekt};
    tVyber v{&projekt};
    std::unique_ptr<TObrazekVProjektuForm> f;
    QString soubor;
    QByteArray puvodni = Png(6, 4, Qt::red);

    tObrazekVDialogu() {
        soubor = dir.filePath(QStringLiteral("plan.png"));
        Zapis(soubor, puvodni);
        o.VlozenyObrazek.NastavSoubor(soubor);
        o.VlozenyObrazek.NastavUlozitDoProjektu(true);
        v.Add(&o, false);
    }
    void Otevri() {
        f = std::make_unique<TObrazekVProjektuForm>();
        f->Nastav(&v, nullptr, false);
        f->show();
    }
    QCheckBox *Ulozit() const { return f->frObrazek->eUlozit; }
    void Klik() { QTest::mouseClick(Ulozit(), Qt::LeftButton, {}, QPoint(6, Ulozit()->height() / 2)); }
};

} // namespace

TEST(UlozeniObrazku, OdskrtnutiAZpetVratiUlozenyObrazek) {
    tZaznamDialogu dialogy;
    tObrazekVDialogu t;
    ASSERT_TRUE(t.o.VlozenyObrazek.MaData());
    t.Otevri();
    ASSERT_TRUE(t.Ulozit()->isChecked());
    // The file changes on disk meanwhile: ticking back must not take the changed file.
    Zapis(t.soubor, Png(3, 3, Qt::blue));
    t.Klik();
    EXPECT_FALSE(t.Ulozit()->isChecked());
    t.Klik();
    EXPECT_TRUE(t.Ulozit()->isChecked());
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    QTest::mouseClick(t.f->OK, Qt::LeftButton);
    EXPECT_TRUE(t.o.VlozenyObrazek.UlozitDoProjektu());
    EXPECT_EQ(PoUlozeni(t.o), t.puvodni);

    // Unticked and confirmed with the file there: the project links the file and keeps no bytes.
    t.Otevri();
    t.Klik();
    EXPECT_FALSE(t.Ulozit()->isChecked());
    QTest::mouseClick(t.f->OK, Qt::LeftButton);
    EXPECT_FALSE(t.o.VlozenyObrazek.UlozitDoProjektu());
    EXPECT_TRUE(PoUlozeni(t.o).isEmpty());
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();

    // Ticked again in a later dialog: the picture is read anew from the file as it is now,
    // not the bytes the element kept before it was unticked.
    const QByteArray nova = Png(3, 3, Qt::blue);
    Zapis(t.soubor, nova);
    t.Otevri();
    t.Klik();
    EXPECT_TRUE(t.Ulozit()->isChecked());
    QTest::mouseClick(t.f->OK, Qt::LeftButton);
    EXPECT_TRUE(t.o.VlozenyObrazek.UlozitDoProjektu());
    EXPECT_EQ(PoUlozeni(t.o), nova);
}

TEST(UlozeniObrazku, BezZdrojovehoSouboruZustaneVProjektu) {
    tZaznamDialogu dialogy;
    tObrazekVDialogu t;
    ASSERT_TRUE(QFile::remove(t.soubor));
    t.Otevri();
    t.Klik();
    EXPECT_TRUE(t.Ulozit()->isChecked());
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text,
              QStringLiteral("Soubor s obrázkem \"%1\" nelze načíst: obrázek je k dispozici jen v projektu, a proto "
                             "v něm zůstane uložen.")
                  .arg(QDir::toNativeSeparators(t.soubor)));
    QTest::mouseClick(t.f->OK, Qt::LeftButton);
    EXPECT_TRUE(t.o.VlozenyObrazek.UlozitDoProjektu());
    EXPECT_EQ(PoUlozeni(t.o), t.puvodni);

    // A link without kept bytes and without its file cannot be ticked: the reason is shown.
    t.o.VlozenyObrazek.NastavSoubor(t.dir.filePath(QStringLiteral("jiny.png")));
    t.o.VlozenyObrazek.NastavUlozitDoProjektu(false);  // nothing kept: switching off is free
    ASSERT_FALSE(t.o.VlozenyObrazek.UlozitDoProjektu());
    dialogy.zaznamy.clear();
    t.Otevri();
    t.Klik();
    EXPECT_FALSE(t.Ulozit()->isChecked());
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("jiny.png"))) << dialogy.zaznamy[0].text.toStdString();
}

TEST(UlozeniObrazku, PoskozenyPripojenyObrazekJmenujeSoubor) {
    QTemporaryDir dir;
    const QByteArray png = Png(6, 4, Qt::red);
    const struct {
        const char *nazev;
        QByteArray data;
        const char *duvod;  // empty: any reason the decoder gives
    } pripady[] = {
        {"cut.png", png.left(png.size() / 2), ""},
        {"text.png", QByteArray("no picture here\n"), "neznámý formát obrázku"},
        {"empty.png", QByteArray(), "neznámý formát obrázku"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QString cesta = dir.filePath(QString::fromLatin1(c.nazev));
        Zapis(cesta, c.data);
        tVlozenyObrazek o;
        o.NastavSoubor(cesta);  // linked, not kept
        tPlatnoChybyPriVykreslovani chyby;
        const tObrazek *r = o.DejObrazekAZamkni(false, &chyby, false, 0, 255, false, 0, false);
        o.OdemkniObrazek(r);
        ASSERT_EQ(chyby.size(), 1);
        const QString zacatek = QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (").arg(cesta);
        EXPECT_TRUE(chyby[0].startsWith(zacatek)) << chyby[0].toStdString();
        if (*c.duvod) EXPECT_EQ(chyby[0], zacatek + QString::fromUtf8(c.duvod) + QStringLiteral(")."));

        // The same bytes kept in the project: the message names the file the picture came
        // from too, not an empty "()".
        // The project's record as a save writes it, with these bytes in place of a sound picture's.
        Zapis(cesta, png);
        tVlozenyObrazek vzor;
        vzor.NastavSoubor(cesta);
        vzor.NastavUlozitDoProjektu(true);
        ASSERT_TRUE(vzor.MaData());
        TMemoryStream zaznam;
        vzor.Put(zaznam);
        QByteArray b = zaznam.Data();
        b.chop(png.size() + 4);
        const int32_t n = int32_t(c.data.size());
        b.append(reinterpret_cast<const char *>(&n), 4);
        b.append(c.data);
        TMemoryStream m(b);
        tVlozenyObrazek ulozeny;
        ulozeny.Get(m);
        tPlatnoChybyPriVykreslovani chybyUlozeneho;
        const tObrazek *u = ulozeny.DejObrazekAZamkni(false, &chybyUlozeneho, false, 0, 255, false, 0, false);
        ulozeny.OdemkniObrazek(u);
        ASSERT_EQ(chybyUlozeneho.size(), 1);
        EXPECT_TRUE(chybyUlozeneho[0].startsWith(zacatek)) << chybyUlozeneho[0].toStdString();
    }
}
