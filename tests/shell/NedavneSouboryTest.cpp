// The recently used files: the order and length of the list, the settings it is kept in and
// the menu items that show it.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

#include "shell/NedavneSoubory.h"

using namespace Qt::StringLiterals;

namespace {

class NedavneSoubory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        klic = u"HortanaTest/RecentFiles-"_s + QUuid::createUuid().toString(QUuid::Id128);
        for (int i = 0; i < 5; ++i) menu.push_back(std::make_unique<QAction>());
    }
    void TearDown() override { QSettings().remove(klic); }
    QList<QAction *> Polozky() const {
        QList<QAction *> l;
        for (const auto &a : menu) l << a.get();
        return l;
    }
    QString Soubor(const QString &jmeno) const {
        QFile f(dir.path() + u'/' + jmeno);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    }
    QTemporaryDir dir;
    QString klic;
    std::vector<std::unique_ptr<QAction>> menu;
};

TEST_F(NedavneSoubory, ListKeepsNineMostRecentFirstWithoutRepeats) {
    tRecentFiles r(klic, Polozky(), 9);
    QStringList soubory;
    for (int i = 1; i <= 10; ++i) soubory << Soubor(u"z%1.prj"_s.arg(i));
    for (int i = 0; i < 9; ++i) r.InsertFile(soubory.at(i));
    ASSERT_EQ(r.Soubory().size(), 9);
    EXPECT_EQ(r.Soubory().front(), soubory.at(8));
    // A tenth file drops the oldest.
    r.InsertFile(soubory.at(9));
    ASSERT_EQ(r.Soubory().size(), 9);
    EXPECT_EQ(r.Soubory().front(), soubory.at(9));
    EXPECT_FALSE(r.Soubory().contains(soubory.at(0)));
    EXPECT_EQ(r.Soubory().back(), soubory.at(1));
    // A file again, through another spelling of its path, moves to the top in that spelling
    // and leaves no second entry.
    const QString jinak = dir.path() + u"/./"_s + QFileInfo(soubory.at(4)).fileName();
    r.InsertFile(jinak);
    EXPECT_EQ(r.Soubory().size(), 9);
    EXPECT_EQ(r.Soubory().front(), jinak);
    EXPECT_EQ(r.Soubory().count(soubory.at(4)), 0);
    // Letter case counts, as in this system's file names: another case is another file.
    tRecentFiles pismena(klic, {}, 9);
    const QString velke = Soubor(u"Z2.prj"_s);
    pismena.InsertFile(soubory.at(1));
    pismena.InsertFile(velke);
    EXPECT_EQ(pismena.Soubory(), QStringList({velke, soubory.at(1)}));
}

TEST_F(NedavneSoubory, MenuShowsNumberedPathsAndDisablesTheRest) {
    tRecentFiles r(klic, Polozky(), 9);
    const QString a = Soubor(u"a.prj"_s), b = Soubor(u"Tom & Jerry.prj"_s), c = Soubor(u"c d.prj"_s);
    for (const QString &s : {a, b, c}) r.InsertFile(s);
    const QStringList cekane = {u"&1. "_s + c, u"&2. "_s + QString(b).replace(u"&"_s, u"&&"_s), u"&3. "_s + a,
                                u"&4. -"_s, u"&5. -"_s};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu[size_t(i)]->text(), cekane.at(i));
        EXPECT_EQ(menu[size_t(i)]->isEnabled(), i < 3);
    }
    // The path travels as data: the "&" and the blank of a name do not change it.
    EXPECT_EQ(menu[1]->data().toString(), b);
    EXPECT_EQ(menu[0]->data().toString(), c);
    EXPECT_TRUE(menu[3]->data().toString().isEmpty());
}

TEST_F(NedavneSoubory, SettingsRoundTripAndDamagedValues) {
    {
        tRecentFiles r(klic, {}, 9);
        for (const QString &s : {u"/x/1.prj"_s, u"/x/2.prj"_s, u"/x/3.prj"_s}) r.InsertFile(s);
        r.Save();
    }
    QSettings s;
    EXPECT_EQ(s.value(klic + u"/Count"_s).toInt(), 3);
    EXPECT_EQ(s.value(klic + u"/File1"_s).toString(), u"/x/3.prj"_s);
    // Files that no longer exist are read all the same; the welcome screen reads at most 5.
    tRecentFiles zpet(klic, Polozky(), 9);
    zpet.Load();
    EXPECT_EQ(zpet.Soubory(), QStringList({u"/x/3.prj"_s, u"/x/2.prj"_s, u"/x/1.prj"_s}));
    EXPECT_EQ(menu[2]->text(), u"&3. /x/1.prj"_s);

    struct {
        QVariant pocet;
        int cteno;
    } pripady[] = {{1000000000, 9}, {-5, 0}, {u"nesmysl"_s, 0}, {2, 2}, {u"9999999999999999999999"_s, 0}};
    for (int i = 1; i <= 12; ++i) s.setValue(klic + u"/File%1"_s.arg(i), u"/y/%1.prj"_s.arg(i));
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.pocet.toString().toStdString());
        s.setValue(klic + u"/Count"_s, p.pocet);
        s.sync();
        tRecentFiles r(klic, Polozky(), 9);
        r.Load();
        ASSERT_EQ(r.Soubory().size(), p.cteno);
        if (p.cteno) EXPECT_EQ(r.Soubory().back(), u"/y/%1.prj"_s.arg(p.cteno));
    }
    // A key without a list leaves it empty.
    tRecentFiles prazdny(klic + u"-neni"_s, Polozky(), 9);
    prazdny.Load();
    EXPECT_TRUE(prazdny.Soubory().isEmpty());
    EXPECT_FALSE(menu[0]->isEnabled());
}

// Lists written on a worker thread land in the order they were asked for, and whatever reads
// or writes the list afterwards (Load, Save, the end of the list's owner) waits for them.
TEST_F(NedavneSoubory, BackgroundWritesLandInOrderAndAreWaitedFor) {
    const auto naDisku = [this] {
        QSettings s;
        QStringList l;
        for (int i = 1; i <= s.value(klic + u"/Count"_s).toInt(); ++i) l << s.value(klic + u"/File%1"_s.arg(i)).toString();
        return l;
    };
    QStringList posledni;
    {
        tRecentFiles r(klic, Polozky(), 9);
        // Many writes in a row, each of a longer list: only the last may be what stays.
        for (int i = 1; i <= 30; ++i) {
            r.InsertFile(u"/z/%1.prj"_s.arg(i));
            r.UlozNaPozadi();
        }
        posledni = r.Soubory();
        tRecentFiles jiny(klic, {}, 9);
        jiny.Load();
        EXPECT_EQ(jiny.Soubory(), posledni);
        // A list saved at once after one written in the background is the one that stays.
        r.InsertFile(u"/z/pozadi.prj"_s);
        r.UlozNaPozadi();
        jiny.InsertFile(u"/z/hned.prj"_s);
        jiny.Save();
        EXPECT_EQ(naDisku(), jiny.Soubory());
        // The owner going away waits for its last write.
        r.InsertFile(u"/z/posledni.prj"_s);
        r.UlozNaPozadi();
        posledni = r.Soubory();
    }
    EXPECT_EQ(naDisku(), posledni);
    EXPECT_EQ(posledni.front(), u"/z/posledni.prj"_s);
}

TEST_F(NedavneSoubory, OldSingleListIsReadOnceAndReplaced) {
    QSettings s;
    s.setValue(klic + u"/Files"_s, QStringList({u"/a.prj"_s, u"/b.prj"_s}));
    s.sync();
    tRecentFiles r(klic, {}, 9);
    r.Load();
    EXPECT_EQ(r.Soubory(), QStringList({u"/a.prj"_s, u"/b.prj"_s}));
    r.InsertFile(u"/c.prj"_s);
    r.Save();
    s.sync();
    EXPECT_FALSE(s.contains(klic + u"/Files"_s));
    EXPECT_EQ(s.value(klic + u"/Count"_s).toInt(), 3);
    tRecentFiles znovu(klic, {}, 5);
    znovu.Load();
    EXPECT_EQ(znovu.Soubory(), QStringList({u"/c.prj"_s, u"/a.prj"_s, u"/b.prj"_s}));
}

} // namespace
