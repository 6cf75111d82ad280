/*
 * Gives the balance event its own type, so that PerRun keeps it apart from others.
 */
#include "retired/template/CurrencyManager.h"

namespace retired {
namespace {

struct MoneyChanged : engine::Event<unsigned> {};

} // namespace

engine::Event<unsigned>& CurrencyManager::MoneyChangedEvent() {
    return engine::PerRun<MoneyChanged>();
}

} // namespace retired
