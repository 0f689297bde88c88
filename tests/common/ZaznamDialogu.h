#pragma once
// A recording implementation of the message-box interface for tests: it keeps every
// box shown, in order, and answers questions from a queue of prepared answers.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "core/Dialogy.h"

class tZaznamDialogu : public tDialogy {
public:
    struct tZaznam {
        QString druh;     // "Zprava", "AnoNeStorno", "AnoNeStornoVse", "Opakovat", "ZadejText", "UlozitJako", "Pipni"
        QString titulek;  // caption, for Zprava and ZadejText
        QString text;
        QString predvyplneno;  // the preset text, for ZadejText; the preset path, for UlozitJako
    };

    tZaznamDialogu() { fPredchozi = Dialogy::Nastav(this); }
    ~tZaznamDialogu() override { Dialogy::Nastav(fPredchozi); }

    std::vector<tZaznam> zaznamy;
    std::deque<int> odpovedi;  // answers to questions, first in first out; -1 when empty
    int hodiny = 0;            // current nesting of the hourglass
    // Texts typed into ZadejText, first in first out; an empty queue answers Cancel.
    std::deque<QString> zadaneTexty;
    // Paths chosen in UlozitJako, first in first out; an empty queue answers Cancel.
    std::deque<QString> zvoleneSoubory;
    // Whether each UlozitJako was to ask before an existing file is chosen.
    std::vector<bool> dotazNaPrepsani;

    void Zprava(const QString &titulek, const QString &text) override { zaznamy.push_back({"Zprava", titulek, text}); }
    int AnoNeStorno(const QString &text) override { return Odpoved("AnoNeStorno", text); }
    int AnoNeStornoVse(const QString &text) override { return Odpoved("AnoNeStornoVse", text); }
    int Opakovat(const QString &text) override { return Odpoved("Opakovat", text); }
    bool ZadejText(const QString &titulek, const QString &otazka, QString &text) override {
        zaznamy.push_back({"ZadejText", titulek, otazka, text});
        if (zadaneTexty.empty()) return false;
        text = zadaneTexty.front();
        zadaneTexty.pop_front();
        return true;
    }
    bool UlozitJako(const QString &titulek, const QString &filtr, QString &soubor,
                    bool zeptatSeNaPrepsani = true) override {
        zaznamy.push_back({"UlozitJako", titulek, filtr, soubor});
        dotazNaPrepsani.push_back(zeptatSeNaPrepsani);
        if (zvoleneSoubory.empty()) return false;
        soubor = zvoleneSoubory.front();
        zvoleneSoubory.pop_front();
        return true;
    }
    void Pipni() override { zaznamy.push_back({"Pipni", {}, {}}); }
    void PresypaciHodiny(bool zapnout) override { hodiny += zapnout ? 1 : -1; }

    QStringList Texty() const {
        QStringList l;
        for (const auto &z : zaznamy) l << z.text;
        return l;
    }

private:
    int Odpoved(const QString &druh, const QString &text) {
        zaznamy.push_back({druh, {}, text});
        if (odpovedi.empty()) return -1;
        int o = odpovedi.front();
        odpovedi.pop_front();
        return o;
    }
    tDialogy *fPredchozi = nullptr;
};
