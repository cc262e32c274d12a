// Component types registered from their own files: in name order whatever the listing order, with
// their descriptions, and never a name twice.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "engine/engine.h"
#include "support/Fixture.h"

namespace {

class RegistrationProbe : public engine::Behaviour {
public:
    int count = 0;
    static void describe(engine::Schema<RegistrationProbe>& s) {
        s.field("count", &RegistrationProbe::count);
    }
};

class RegistrationOther : public engine::Behaviour {
public:
    static void describe(engine::Schema<RegistrationOther>&) {}
};

class RegistrationUndescribed : public engine::Behaviour {};

std::vector<std::string> registeredNames(const engine::Registry& r) {
    std::vector<std::string> out;
    for (const auto& info : r.all()) out.push_back(info->name);
    return out;
}

}  // namespace

// A class without a describe() cannot be registered this way: the registration does not compile.
static_assert(engine::Described<RegistrationProbe>);
static_assert(!engine::Described<RegistrationUndescribed>);

TEST(Registration, AClassRegisteredInItsFileIsInTheProgramsListUnderItsOwnName) {
    int listed = 0;
    for (const auto& e : engine::ComponentList::program().entries())
        if (e.name == "RegistrationProbe") ++listed;
    EXPECT_EQ(listed, 1);

    // A world registers the game's types as the runner does, the program's list with them.
    fixture::World w;
    const engine::TypeInfo* info = w.engine.registry().find("RegistrationProbe");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(w.engine.registry().find(typeid(RegistrationProbe)), info);
    EXPECT_NE(info->field("count"), nullptr) << "registered without its description";
}

TEST(Registration, ListedTypesAreAddedInNameOrderWhateverTheOrderTheyWereListedIn) {
    engine::ComponentList list;
    list.list("Zed", &engine::addListed<RegistrationProbe>);
    list.list("Alpha", &engine::addListed<RegistrationOther>);
    engine::Registry r;
    list.addTo(r);
    EXPECT_EQ(registeredNames(r), (std::vector<std::string>{"Alpha", "Zed"}));
    EXPECT_EQ(r.find(typeid(RegistrationProbe))->name, "Zed");
}

TEST(Registration, ANameListedTwiceIsRefusedBeforeAnythingIsAdded) {
    engine::ComponentList list;
    list.list("Alpha", &engine::addListed<RegistrationOther>);
    list.list("Twice", &engine::addListed<RegistrationProbe>);
    list.list("Twice", &engine::addListed<RegistrationOther>);
    engine::Registry r;
    try {
        list.addTo(r);
        FAIL() << "a name listed twice was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Twice\""), std::string::npos) << e.what();
    }
    EXPECT_TRUE(r.all().empty());
}

// A listed name the engine has registered already (its own types come first) is refused too, and
// the first type keeps the name.
TEST(Registration, ANameTheRegistryHoldsAlreadyIsRefused) {
    engine::Engine engine;
    engine::installModules(engine);
    ASSERT_NE(engine.registry().find("Collider"), nullptr);
    engine::ComponentList list;
    list.list("Collider", &engine::addListed<RegistrationProbe>);
    EXPECT_THROW(list.addTo(engine.registry()), std::logic_error);
    EXPECT_NE(engine.registry().find("Collider")->type, std::type_index(typeid(RegistrationProbe)));
}

ENGINE_REGISTER(RegistrationProbe);
