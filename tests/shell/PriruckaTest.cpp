// "Příručka k programu (ve formátu PDF)" and the desktop's opener: a missing manual, or one
// that no program shows, is told with the path looked at; what the opener answers decides
// whether a document counts as shown.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/Slozky.h"
#include "core/UNISoubory.h"
#include "shell/ui/HlavniOkno.h"

namespace {

// An opener of our own first on the path, answering with the exit code given.
class tOtvirac {
public:
    explicit tOtvirac(int kod) {
        const QString skript = fSlozka.filePath(QStringLiteral("xdg-open"));
        QFile f(skript);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$1\" >>\"%1\"\nexit %2\n").arg(Zaznam()).arg(kod).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        fCesta = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(fSlozka.path()) + ':' + fCesta);
    }
    ~tOtvirac() { qputenv("PATH", fCesta); }
    QString Zaznam() const { return fSlozka.filePath(QStringLiteral("otevreno.txt")); }
    QStringList Otevreno() const {
        QFile f(Zaznam());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir fSlozka;
    QByteArray fCesta;
};

// A document as the opener gets it: its file address.
QString Adresa(const QString &soubor) { return QString::fromLatin1(QUrl::fromLocalFile(soubor).toEncoded()); }

struct tSlozkaProgramu {
    QTemporaryDir slozka;
    QString puvodni = SlozkaProgramu;
    tSlozkaProgramu() { SlozkaProgramu = slozka.path() + QLatin1Char('/'); }
    ~tSlozkaProgramu() { SlozkaProgramu = puvodni; }
    QString Prirucka() const { return QDir(slozka.path()).filePath(QStringLiteral("htw.pdf")); }
};

} // namespace

TEST(Prirucka, TheOpenerSaysWhetherAProgramTookTheDocument) {
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("Seznam.xlsx"));
    for (const auto &[kod, otevreno] : {std::pair{0, true}, std::pair{3, false}, std::pair{4, false}}) {
        SCOPED_TRACE(kod);
        tOtvirac o(kod);
        EXPECT_EQ(UNI::OtevriDokument(soubor), otevreno);
        EXPECT_EQ(o.Otevreno(), QStringList{Adresa(soubor)});
    }
}

TEST(Prirucka, AMissingManualOrViewerIsToldWithThePath) {
    struct Pripad {
        const char *popis;
        bool nainstalovana;
        int otvirac;      // the opener's answer
        QString zprava;   // %1: the manual's path; empty: nothing shown
    };
    const Pripad pripady[] = {
        {"not installed", false, 0,
         QStringLiteral("Příručka k programu není nainstalována: soubor \"%1\" nebyl nalezen.")},
        {"no viewer", true, 3,
         QStringLiteral("Příručku \"%1\" se nepodařilo otevřít: v počítači není program, který zobrazuje soubory PDF.")},
        {"shown", true, 0, QString()},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        tSlozkaProgramu program;
        if (p.nainstalovana) {
            QFile f(program.Prirucka());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n");
        }
        tOtvirac o(p.otvirac);
        tZaznamDialogu zpravy;
        THlavniOkno::OtevriPrirucku();
        if (p.zprava.isEmpty()) {
            EXPECT_TRUE(zpravy.zaznamy.empty());
        } else {
            ASSERT_EQ(zpravy.zaznamy.size(), 1u);
            EXPECT_EQ(zpravy.zaznamy[0].text, p.zprava.arg(QDir::toNativeSeparators(program.Prirucka())));
        }
        // The viewer is asked only for a manual that is there.
        EXPECT_EQ(o.Otevreno(), p.nainstalovana ? QStringList{Adresa(program.Prirucka())} : QStringList{});
    }
}
