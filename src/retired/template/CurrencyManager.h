#pragma once

#include "core/library/Singleton.h"
#include "core/save/SavableValue.h"
#include "retired/template/Constants.h"

namespace retired {

/// The player's stored balance, which never falls below zero.
class CurrencyManager final : public core::PersistentSingleton<CurrencyManager> {
public:
    /// Carries the balance, on the first frame and at every change. It lasts for the run.
    [[nodiscard]] static engine::Event<unsigned>& MoneyChangedEvent();

    [[nodiscard]] unsigned Balance() const { return _currency.Value(); }
    [[nodiscard]] bool IsEnoughCurrency(unsigned amount) const { return amount <= Balance(); }
    void AddCurrency(unsigned amount) { _currency.SetValue(Balance() + amount); }
    void SpendCurrency(unsigned amount) {
        _currency.SetValue(Balance() - std::min(amount, Balance()));
    }

private:
    void OnEnable() override { _currency.OnChanged.Subscribe(this, &CurrencyManager::Announce); }
    void OnDisable() override { _currency.OnChanged.Unsubscribe(this); }
    void OnFirstFrame() override { Announce(); }
    void Announce() { MoneyChangedEvent().Invoke(Balance()); }

    core::SavableValue<unsigned> _currency{Constants::CURRENCY};
};

} // namespace retired
