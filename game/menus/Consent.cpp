/*
 * Passes a consent answer to the advert service, records that the question was answered and shows
 * either the dialog or the menu buttons.
 */
#include "game/menus/Consent.h"

#include "engine/core/Api.h"
#include "engine/services/Adverts.h"
#include "game/shared/SettingsKeys.h"

namespace game::consent {

namespace {
constexpr char kDoNotSell[] = "do_not_sell";
}

void send(bool given) {
    auto& service = engine::adverts();
    service.setConsent(given);
    // The sense is inverted and sent as text: given = true goes out as "false".
    service.setMetaData(kDoNotSell, given ? "false" : "true");
}

void store() {
    // The 1 says only that an answer exists; a refusal stores the same value.
    engine::settings().setInt(keys::kConsent, 1);
}

void showDialog(const engine::Ref<engine::GameObject>& dialog,
                const engine::Ref<engine::GameObject>& menuButtons, bool shown) {
    if (shown) {
        dialog->setActive(true);
        menuButtons->setActive(false);
    } else {
        dialog->setActive(false);
        menuButtons->setActive(true);
    }
}

}  // namespace game::consent
