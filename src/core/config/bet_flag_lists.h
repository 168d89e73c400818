// The two Yes/No bet lists of the configuration window: the house standard of the bets
// that work on the come-out roll, and the bets that count for comps. Each item is a
// bet; the buttons and the double click act on the selected bets in list order.
#pragma once

#include <string>
#include <vector>

namespace kv {

class BetFlagList {
public:
    virtual ~BetFlagList() = default;

    // The bets listed, in list order.
    virtual std::vector<int> Bets() const = 0;
    // The bet counts as "Yes".
    virtual bool IsYes(int bet) const = 0;
    // The item text: the bet's name, " - " and Yes or No in the current language.
    std::string ItemText(int bet) const;

    // Yes or No for every bet given; the default; each one flipped. Each then runs the
    // list's follow-up (the working states of the bets on the table).
    void SetYes(const std::vector<int>& bets, bool yes);
    void SetDefault(const std::vector<int>& bets);
    void Toggle(const std::vector<int>& bets);

protected:
    virtual void Write(int bet, bool yes) = 0;
    virtual void WriteDefault(int bet) = 0;
    virtual void AfterChange() {}
};

// The house column of WorksOnComeOut: bets 1 to 6, 13 to 18, 25 to 42, 49 to 83 and 90.
class WorkingOnComeOutList : public BetFlagList {
public:
    std::vector<int> Bets() const override;
    bool IsYes(int bet) const override;

protected:
    void Write(int bet, bool yes) override;
    void WriteDefault(int bet) override;
    void AfterChange() override;
};

// CompBets: bets 1 to 93.
class CompBetsList : public BetFlagList {
public:
    std::vector<int> Bets() const override;
    bool IsYes(int bet) const override;

protected:
    void Write(int bet, bool yes) override;
    void WriteDefault(int bet) override;
};

}  // namespace kv
