/*
 * Keeps the recent colours as a list without duplicates and moves it to and from a stream or file.
 * The palette and colour-value entries convert their input and go through PridejBarvu, which alone
 * inserts new picks. TryToRead and TryToWrite wrap Get and Put with the file header.
 */
#include "core/PouziteBarvyUtil.h"

#include <QFile>

#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/HlavickaDat.h"
#include "core/Verze.h"

void tPouziteBarvy::PridejBarvu(TAlphaColor barvaBgra) {
    // Removing before inserting matters: afterwards it would take the new front entry too. In a
    // full list, picking a colour already present drops nothing else.
    removeAll(barvaBgra);
    prepend(barvaBgra);
    while (size() > kMaxPocet) removeLast();
}

void tPouziteBarvy::PridejBarvuPalety(uint8_t index) {
    PridejBarvu(index == Barva::kIndexBezBarvy ? 0 : Barva::ColorNaBgra(Barva::Paleta[index]));
}

void tPouziteBarvy::PridejBarvuRgb(TColor barva) { PridejBarvu(Barva::ColorNaBgra(barva)); }

// A result of 0 can also be a stored entry, so it does not prove the position was outside.
TAlphaColor tPouziteBarvy::Dej(int pozice) const { return pozice >= 0 && pozice < size() ? at(pozice) : 0; }

int tPouziteBarvy::NajdiBarvu(TAlphaColor barva) const { return int(indexOf(barva)); }

void tPouziteBarvy::Put(TStream &s) const {
    WriteValue<int32_t>(s, int32_t(size()));
    for (TAlphaColor c : *this) WriteValue<uint32_t>(s, c);
}

void tPouziteBarvy::Get(TStream &s) {
    clear();
    int32_t n = 0;
    if (s.Read(&n, 4) != 4 || n <= 0) return;
    // A stored count of 1000 with 40 bytes left gives 10 colours.
    const int64_t zbyva = std::max<int64_t>(0, s.Size() - s.Position()) / 4;
    const int64_t pocet = std::min<int64_t>(n, zbyva);
    reserve(qsizetype(std::min<int64_t>(pocet, kMaxPocet)));
    // The loop runs past the twentieth colour so that the stream ends behind the whole stored run.
    for (int64_t i = 0; i < pocet; ++i) {
        uint32_t c = 0;
        if (s.Read(&c, 4) != 4) break;
        // Only the first 20 are kept; the rest need not be held in memory. A colour already
        // read (a damaged or hand-edited file) is not offered twice: its newest place holds.
        if (size() < kMaxPocet && !contains(c)) append(c);
    }
}

void tPouziteBarvy::TryToRead(const QString &soubor) {
    clear();
    if (QFile::exists(soubor)) {
        TFileStream s(soubor, tFileMode::fmOpenRead);
        tCteniVerze verze;
        if (verze.Zacni(s, "SBa")) Get(s);
    }
    while (size() > kMaxPocet) removeLast();
}

void tPouziteBarvy::TryToWrite(const QString &soubor) const {
    try {
        // Composed in memory first, so an error here comes before the saved file is touched.
        TMemoryStream m;
        ZapisHlavicku(m, "SBa", kPodverzeDat);
        Put(m);
        UNI::NahradSouborBezpecne(soubor, [&m](TStream &f) { f.WriteBuffer(m.Memory(), m.Size()); });
    } catch (...) {
    }
}

tPouziteBarvy &PouziteBarvy() {
    static tPouziteBarvy s;
    return s;
}
