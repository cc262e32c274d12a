#include "app/bot/Plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace bot {

bool Plan::inside(const engine::Vec3& p, float margin) const {
    if (p.y < floorY || p.y > topY) return false;
    return std::any_of(areas.begin(), areas.end(),
                       [&](const Area& a) { return a.contains(p.x, p.z, margin); });
}

int Plan::nearest(float x, float z) const {
    int best = -1;
    float bestD = std::numeric_limits<float>::max();
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const float d = std::hypot(waypoints[i].x - x, waypoints[i].z - z);
        if (d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::vector<int> Plan::route(float fromX, float fromZ, float toX, float toZ) const {
    const int from = nearest(fromX, fromZ), to = nearest(toX, toZ);
    if (from < 0 || to < 0) return {};
    std::vector<float> dist(waypoints.size(), std::numeric_limits<float>::max());
    std::vector<int> prev(waypoints.size(), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[from] = 0;
    open.push({0.0f, from});
    while (!open.empty()) {
        const auto [d, i] = open.top();
        open.pop();
        if (d > dist[i]) continue;
        for (const int j : waypoints[i].joins) {
            const float nd = d + std::hypot(waypoints[i].x - waypoints[j].x, waypoints[i].z - waypoints[j].z);
            if (nd < dist[j]) {
                dist[j] = nd;
                prev[j] = i;
                open.push({nd, j});
            }
        }
    }
    std::vector<int> out;
    for (int i = to; i >= 0; i = prev[i]) out.push_back(i);
    if (out.back() != from) return {};
    std::reverse(out.begin(), out.end());
    return out;
}

Plan bundledHouse() {
    Plan p;
    // The areas' grounds, with a little room for the walls and rails at their edges.
    p.areas = {
        {"House ground floor", -20, 5, -20, 20},
        {"North wing", -20, 5, 20, 32},
        {"West path", -25, -20, -6, -3},
        {"Devices yard", -45, -25, -20, 20},
        {"Creature path", -50, -45, -2, 1},
        {"Creatures' grounds", -90, -50, -40, 20},
        {"South yard", -20, 20, -35, -20},
        {"Hiding grounds", -20, 20, -55, -35},
        {"Cellar", -10, 4, -19, -7},
        {"Cellar stair", -4, 0, -35, -19},
        {"Gravel yard", 5, 20, -20, 20},
        {"Heli pad", 20, 30, -9, -1},
        {"Armoury", 20, 32, 0, 10},
        {"Moat path", 20, 35, 15, 20},
        {"Moat path north", 30, 38, 20, 41},
        {"Moat", 23, 57, 41, 79},
        {"Nursery", 57, 69, 47, 63},
        {"Loft", -4.5f, -1.5f, 3, 7},
        {"The ledge", -18, -12, -7, 3},
        {"Food lift's upper floor", -40, -36, 13, 17},
        {"End station platform", 90, 110, -20, -7.5f},
    };
    p.places = {
        // The start room's three first, where he wakes.
        {"lockpick shelf", 0, 2.7f, 1.75f},
        {"start room padlock", 0, 2.75f, -1.4f},
        {"start room door", 0, 1.2f, -1.6f},
        {"shed key board", 0, 2.2f, 7.3f},
        {"code safe", 2.5f, 1.0f, 2.8f},
        {"fireplace", 3.5f, 0.8f, 7.6f},
        {"chest of drawers", 4.6f, 1.0f, 12},
        {"note's table", 1, 1.0f, -9},
        {"spark plug", -6, 0.2f, -5.2f},
        {"vase", -4, 0.3f, -6},
        {"coconut shelf", -7.5f, 2.75f, -19.8f},
        {"guillotine", -6, 0.6f, -19},
        {"weapon locker", -3.5f, 1.2f, -19.8f},
        {"pedestals", -9, 0.8f, -18.5f},
        {"dot code panel", -19.8f, 1.5f, -10},
        {"house door 1", -12.5f, 1.2f, 7},
        {"wardrobe", -19.3f, 1.2f, 11.5f},
        {"corridor", -8, 1.2f, 22},
        {"west path screws", -22.5f, 0.2f, -5.2f},
        {"petrol can", -33, 0.3f, -4.4f},
        {"cylinder head", -39.3f, 0.3f, -9},
        {"battery", -40.6f, 0.3f, 2.5f},
        {"car's bonnet", -42, 1.0f, 13.2f},
        {"car's door", -40, 1.0f, 10},
        {"car key", -27, 0.3f, 13.9f},
        {"tool shed padlock", -26, 2.7f, 15.85f},
        {"generator", -30.8f, 1.5f, 10.9f},
        {"camera monitor", -28.55f, 2.7f, 12.15f},
        {"food lift button", -36.5f, 1.2f, 11},
        {"water barrel", -35, 1.0f, 15},
        {"crow's nest", -55, 1.5f, 12},
        {"spider's plate", -75, 0.3f, 8},
        {"teddy", 7, 0.2f, -2},
        {"gun cabinet", 8, 1.2f, 3.6f},
        {"slingshot", 10.5f, 0.2f, 6},
        {"bridge crank", 6, 2.7f, 12},
        {"crank post", 11, 2.55f, -2.8f},
        {"main gate", 18.5f, 1.5f, 0},
        {"sauna", 17.5f, 1.0f, 13.5f},
        {"boat landing", 13, 0.5f, 13},
        {"ticket machine", 18.9f, 1.5f, -14.42f},
        {"power box", 18.9f, 1.5f, -16.22f},
        {"train key", 18.9f, 1.5f, -17.42f},
        {"ticket robot", 15.5f, 1.0f, -14.5f},
        {"train's doors", 14, 1.2f, -17.9f},
        {"plasma table", 30, 1.0f, 6},
        {"gallery", 9, 1.2f, -23},
        {"cellar stair head", -2, 0.5f, -33},
        {"prison cell", 1, 1.0f, -12},
        {"iron maiden", -8, 1.2f, -16},
        {"bed", -10, 0.3f, -48},
        {"coffin", 8, 0.6f, -50},
        {"hiding wardrobe", 12, 1.2f, -40},
        {"two-door wardrobe", 2, 1.2f, -38},
        {"cradle", 65, 0.8f, 53},
        {"moat ring", 40, 0.3f, 44},
    };
    // Joins between the areas, and the ways round the walls inside the house.
    struct W {
        float x, z;
    };
    const std::vector<W> at = {
        {0, -3.6f},       // 0 before the start room's door
        {3.5f, -1},       // 1 east of the start room
        {1.5f, 5},        // 2 north of it, between the key board and the safe
        {3.5f, 12},       // 3 the chest's side
        {-5, 17},         // 4 the north end of the floor
        {-5, 22},         // 5 the corridor
        {-5, -5.5f},      // 6 the south half
        {-15, -8},        // 7 the south-west
        {-18.5f, -4.5f},  // 8 inside the west gap
        {-22.5f, -4.5f},  // 9 the west path
        {-27, -4.5f},     // 10 the devices yard's door
        {-27, 12},        // 11 its north, by the shed and the generator
        {-38, 0},         // 12 its west side, by the car
        {-35, -10},       // 13 its south
        {-47.5f, -0.5f},  // 14 the creature path
        {-58, 0},         // 15 the creatures' grounds
        {-75, 5},         // 16 by the spider's ground
        {-70, -25},       // 17 the chaser's yard
        {8, 0.5f},        // 18 the gravel east of the start room
        {7, 6},           // 19 the gravel's middle
        {7, 12.9f},       // 20 by the pond's west side
        {17, 17.5f},      // 21 the moat path's start
        {34, 17.5f},      // 22 its corner
        {34, 44},         // 23 the ring's south
        {55, 44},         // 24 its east
        {55, 53},         // 25 before the nursery
        {64, 53},         // 26 the nursery
        {12, -12},        // 27 the station
        {24, 5},          // 28 the armoury
        {24, -5},         // 29 the heli pad
        {0, -27},         // 30 the south yard
        {-2, -33},        // 31 the cellar stair's head
        {-2, -21},        // 32 its foot
        {-2, -12},        // 33 the cellar
        {0, -42},         // 34 the hiding grounds
        {-10, -46},       // 35 by the beds
        {12, -45},        // 36 the east side there
        {-11, 7},         // 37 before house door 1
        {-15, 9},         // 38 the west room
        {11, 0},          // 39 the gate lane's mouth
        {8, -9},          // 40 the gravel south of the window's wall
    };
    const std::vector<std::pair<int, int>> joins = {
        {0, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 5},   {0, 6},   {6, 7},   {7, 8},   {8, 9},   {9, 10},
        {10, 11}, {10, 12}, {11, 12}, {10, 13}, {12, 13}, {12, 14}, {14, 15}, {15, 16}, {15, 17}, {1, 18},
        {0, 18},  {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 26}, {40, 27},
        {19, 28}, {40, 29}, {18, 40}, {6, 40},  {6, 30},  {27, 30}, {30, 31}, {31, 32}, {32, 33}, {30, 34},
        {34, 35}, {34, 36}, {4, 37},  {37, 38}, {6, 37},  {18, 39}, {19, 39}, {3, 19},
    };
    // Out of the room he wakes in: every chain starts so, every morning again.
    const std::string door = "StartRoomDoorFrame/StartRoomDoor";
    const std::vector<Errand> out = {
        {"lockpick",
         0,
         0.6f,
         0.45f,
         engine::Vec3(0, 2.7f, 1.75f),
         {"ItemCanvas/PickUpButton"},
         0,
         0.6,
         "gone:Lockpick|out"},
        {"padlock",
         0,
         -0.5f,
         0.45f,
         engine::Vec3(0, 2.75f, -1.4f),
         {"Hud/LockpickButton/HoldButton"},
         10.5,
         0.8,
         "untag:" + door + "=innerdoorlocked|out"},
        {"start room door",
         0,
         -0.5f,
         0.45f,
         engine::Vec3(0, 1.2f, -1.9f),
         {"DoorCanvas/OpenDoorButton"},
         0,
         1.2,
         "tag:" + door + "=innerdooropen|out"},
        {"out", 0, -3.6f, 0.6f, std::nullopt, {}, 0, 0, "out"},
    };
    const std::string take = "CarPartsCanvas/TakePartButton";
    const std::string seated =
        "active:CarCanvas/StartButton|active:CarCanvas/ReverseButton|active:CarCanvas/ForwardButton";
    Chain car{"carEscape", out};
    const std::vector<Errand> carErrands = {
        {"spark plug", -6, -5.2f, 0.35f, std::nullopt, {take}, 0, 0.5, "gone:CarSparkPlug"},
        {"screws on the west path",
         -22.5f,
         -5.2f,
         0.25f,
         std::nullopt,
         {take},
         0,
         0.4,
         "gone:CarScrew1&gone:CarScrew2&gone:CarScrew3"},
        {"petrol can", -33, -4.4f, 0.35f, std::nullopt, {take}, 0, 0.5, "gone:CarFuelCan"},
        {"cylinder head", -39.3f, -9, 0.35f, std::nullopt, {take}, 0, 0.5, "gone:CarTopplock"},
        {"battery", -40.6f, 2.5f, 0.35f, std::nullopt, {take}, 0, 0.5, "gone:CarBattery"},
        {"screws by the car",
         -40.6f,
         7.6f,
         0.25f,
         std::nullopt,
         {take},
         0,
         0.4,
         "gone:CarScrew4&gone:CarScrew5&gone:CarScrew6"},
        {"bonnet",
         -42,
         13.2f,
         0.35f,
         std::nullopt,
         {"CarPartsCanvas/FitPartsButton"},
         0,
         0.8,
         // Seated, he sees the engine no more.
         "active:CarEngine/ScrewsInPlace&active:CarEngine/BatteryInPlace&active:CarEngine/FuelInPlace|" +
             seated},
        {"garage door",
         -41.8f,
         12.4f,
         0.4f,
         engine::Vec3(-41.8f, 1.6f, 14.5f),
         {"DoorCanvas/OpenDoorButton"},
         0,
         1.2,
         "tag:GarageDoor=innerdooropen"},
        {"car key", -27, 13.9f, 0.35f, std::nullopt, {take}, 0, 0.5, "gone:CarKey"},
        {"driver's door", -40, 10, 0.35f, std::nullopt, {"CarCanvas/CarDoorButton"}, 0, 0.8, seated},
        {"drive",
         -40,
         10,
         99.0f,
         std::nullopt,
         {"CarCanvas/StartButton", "CarCanvas/ReverseButton", "CarCanvas/ForwardButton"},
         0,
         4.2,
         "never",
         true},
    };
    car.errands.insert(car.errands.end(), carErrands.begin(), carErrands.end());
    p.chains.push_back(car);

    // The gate: the shed key, the shed's padlock and door, the cable into the generator and its
    // start, the fuse into the monitor and its button, the crank onto its post and turned, the gate.
    const std::string pick = "ItemCanvas/PickUpButton", open = "DoorCanvas/OpenDoorButton";
    const std::string shed = "CableShed/ShedDoorFrame/ShedDoorHolder";
    Chain gate{"gateEscape", out};
    const std::vector<Errand> gateErrands = {
        {"shed key",
         0.6f,
         6.0f,
         0.4f,
         engine::Vec3(0, 2.75f, 7.15f),
         {pick},
         0,
         0.6,
         "gone:ShedKey|untag:" + shed + "=innerdoorlocked"},
        {"shed padlock",
         -26,
         14.6f,
         0.4f,
         engine::Vec3(-26, 2.7f, 15.85f),
         {pick},
         0,
         0.8,
         "untag:" + shed + "=innerdoorlocked"},
        {"shed door",
         -26.8f,
         14.4f,
         0.4f,
         engine::Vec3(-26.8f, 1.6f, 16.0f),
         {open},
         0,
         1.2,
         "tag:" + shed + "=innerdooropen|gone:CableShed/GeneratorCable&gone:GateFuse"},
        {"generator cable",
         -26.9f,
         17.6f,
         0.35f,
         engine::Vec3(-26.9f, 2.7f, 19.4f),
         {pick},
         0,
         0.6,
         "gone:CableShed/GeneratorCable"},
        {"cable into the generator",
         -30.8f,
         10.6f,
         0.35f,
         engine::Vec3(-30.8f, 2.7f, 11.9f),
         {pick},
         0,
         0.6,
         "active:GencableInPlace"},
        {"generator's button",
         -30,
         10.6f,
         0.35f,
         engine::Vec3(-30, 2.7f, 11.95f),
         {pick, open},
         0,
         1.5,
         "active:GeneratorSound"},
        {"gate fuse",
         -26.4f,
         17.6f,
         0.35f,
         engine::Vec3(-26.4f, 2.65f, 19.4f),
         {pick},
         0,
         0.6,
         "gone:GateFuse"},
        {"fuse into the monitor",
         -29.15f,
         10.9f,
         0.35f,
         engine::Vec3(-29.15f, 2.7f, 12.15f),
         {pick},
         0,
         0.6,
         "active:CamMonitorStand/GateFuseInPlace"},
        {"monitor's button",
         -28,
         10.9f,
         0.35f,
         engine::Vec3(-28, 2.7f, 12.15f),
         {pick, open},
         0,
         1.5,
         "untag:EntranceGate=gatelocked"},
        {"bridge crank", 6, 10.9f, 0.35f, engine::Vec3(6, 2.7f, 12), {pick}, 0, 0.6, "gone:BridgeCrank"},
        {"crank onto its post",
         11,
         -1.4f,
         0.35f,
         engine::Vec3(11, 2.65f, -2.8f),
         {pick, open},
         0,
         1.0,
         "active:BridgePost/BridgeCrankInPlace"},
        {"crank turned",
         11,
         -1.4f,
         0.35f,
         engine::Vec3(11, 2.65f, -2.8f),
         {pick, open},
         0,
         5.5,
         "active:DrawbridgeHinge/Drawbridge/BridgeDownSound"},
        {"gate",
         18,
         0,
         0.35f,
         engine::Vec3(19, 1.5f, 0),
         {open},
         0,
         1.5,
         "untag:EntranceGate=gatelocked&untag:EntranceGate=gateclosed"},
        {"through the gate", 19.9f, 0, 0.2f, std::nullopt, {}, 0, 0, "never"},
    };
    gate.errands.insert(gate.errands.end(), gateErrands.begin(), gateErrands.end());
    p.chains.push_back(gate);

    // The train: the coin (off the floor where the layout lays it, or split out of the coconut),
    // the ticket from the machine, the power, the key; then, once the robot has opened the doors,
    // into the cab: the key into its lock, the lever into its socket, both pairs shut, the lever.
    const std::string train = "SubwayStation/Train/";
    const std::string blade = "Giljotin/GiljotinTrigger/";
    const std::string coinHand = "HandHolder/CoinHand";
    // The doors opened for him (and later shut from the cab, with the key already turned).
    const std::string doors =
        "untag:TrainDoorButton1=trainpairclosed|untag:TrainDoorButton2=trainpairclosed2|active:" + train +
        "TrainKeyInPlace|active:" + train + "Accelerator_InPlace";
    const std::string ticket =
        "active:Subway_TicketAutomat/Subway_TrainTicket|active:ItemCanvas/TicketPick|" + doors;
    // The coin this layout lays on the floor, taken.
    std::string floorCoin;
    for (const char* n : {"3", "5", "6"})
        floorCoin += std::string(floorCoin.empty() ? "" : "|") + "active:ItemLayouts/ObjectsPlace" + n +
                     "&gone:ItemLayouts/ObjectsPlace" + n + "/LayoutCoin";
    const std::string coinHad = "active:" + coinHand + "|" + floorCoin + "|" + ticket;
    const std::string box = "Subway_ElectricityBox/";
    Chain rail{"trainEscape", out};
    for (const char* n : {"3", "5", "6"}) {
        const std::string coin = std::string("ItemLayouts/ObjectsPlace") + n + "/LayoutCoin";
        rail.errands.push_back({std::string("the coin on the floor (layout ") + n + ")",
                                0,
                                0,
                                1.0f,
                                std::nullopt,
                                {pick},
                                0,
                                0.6,
                                "gone:" + coin + "|" + ticket,
                                false,
                                coin});
    }
    const std::vector<Errand> trainErrands = {
        {"coconut",
         -7.3f,
         -18.2f,
         0.35f,
         engine::Vec3(-7.3f, 2.75f, -19.8f),
         {pick},
         0,
         0.6,
         "gone:Coconut|" + coinHad},
        {"coconut under the blade",
         -6,
         -17.6f,
         0.35f,
         engine::Vec3(-6, 0.6f, -19),
         {pick},
         0,
         0.8,
         "active:" + blade + "CoconutInPlace|active:" + blade + "DeladCoconut|" + coinHad},
        {"guillotine's lever",
         -5.6f,
         -17.6f,
         0.35f,
         engine::Vec3(-5.3f, 1, -18.7f),
         {open},
         0,
         1.5,
         "active:" + blade + "DeladCoconut|" + coinHad},
        {"coin out of the halves",
         -5.6f,
         -17.6f,
         0.35f,
         engine::Vec3(-5.6f, 0.8f, -18.65f),
         {pick},
         0,
         0.6,
         "gone:" + blade + "DeladCoconut/CoinCoconut|" + coinHad},
        {"coin into the slot",
         18.3f,
         -14.42f,
         0.35f,
         engine::Vec3(18.85f, 2.75f, -14.42f),
         {pick},
         0,
         0.8,
         "gone:" + coinHand + "|" + ticket},
        {"ticket machine's button",
         18.3f,
         -13.82f,
         0.35f,
         engine::Vec3(18.85f, 2.75f, -13.82f),
         {pick},
         0,
         1.0,
         ticket},
        {"ticket out of the tray",
         18.3f,
         -13.22f,
         0.35f,
         engine::Vec3(18.85f, 2.75f, -13.22f),
         {pick},
         0,
         0.6,
         "active:ItemCanvas/TicketPick|" + doors},
        {"spare switch",
         18.3f,
         -15.02f,
         0.35f,
         engine::Vec3(18.9f, 2.75f, -15.02f),
         {pick},
         0,
         0.6,
         "gone:ElectricSwitch"},
        {"switch into the box",
         18.3f,
         -15.62f,
         0.35f,
         engine::Vec3(18.85f, 2.75f, -15.62f),
         {pick},
         0,
         0.8,
         "active:" + box + "ElectricSwitchInPlace"},
        // A thrown lever is renamed: the first still off is the next.
        {"box's levers",
         0,
         0,
         0.75f,
         std::nullopt,
         {open},
         0,
         0.8,
         "gone:" + box + "ElectricalLeverOff",
         false,
         box + "ElectricalLeverOff"},
        {"switch thrown",
         18.3f,
         -15.62f,
         0.35f,
         engine::Vec3(18.85f, 2.75f, -15.62f),
         {open},
         0,
         1.2,
         "gone:" + box + "ElectricSwitchInPlace/ElectricalLeverOff|active:ElectricSound"},
        {"train key",
         18.3f,
         -17.3f,
         0.35f,
         engine::Vec3(18.9f, 2.75f, -17.42f),
         {pick},
         0,
         0.6,
         "gone:TrainKey"},
        // On the platform in the robot's view, until it has checked the ticket and opened the doors.
        {"robot", 16.5f, -15.0f, 0.6f, engine::Vec3(15.5f, 1.5f, -14.5f), {}, 0, 0, doors},
        {"key into its lock",
         17.9f,
         -19.0f,
         0.3f,
         engine::Vec3(18.35f, 2.75f, -19.4f),
         {pick},
         0,
         1.0,
         "active:" + train + "TrainKeyInPlace"},
        // From inside the night sound's slab (x 16.5 .. 17.5), which the take ray meets from outside it.
        {"accelerator lever",
         17.0f,
         -18.7f,
         0.3f,
         engine::Vec3(16.6f, 2.75f, -19.85f),
         {pick},
         0,
         0.6,
         "gone:" + train + "AcceleratorLever|active:" + train + "Accelerator_InPlace"},
        {"lever into its socket",
         17.8f,
         -18.6f,
         0.3f,
         engine::Vec3(18.35f, 2.75f, -18.6f),
         {pick},
         0,
         0.8,
         "active:" + train + "Accelerator_InPlace"},
        {"first pair shut",
         17.9f,
         -19.2f,
         0.3f,
         engine::Vec3(17.9f, 2.75f, -19.85f),
         {open},
         0,
         1.5,
         "tag:TrainDoorButton1=trainpairclosed"},
        {"second pair shut",
         17.9f,
         -18.75f,
         0.3f,
         engine::Vec3(17.9f, 2.75f, -18.15f),
         {open},
         0,
         1.5,
         "tag:TrainDoorButton2=trainpairclosed2"},
        {"lever worked", 17.8f, -18.6f, 0.3f, engine::Vec3(18.35f, 2.75f, -18.6f), {pick}, 0, 2.0, "never"},
    };
    rail.errands.insert(rail.errands.end(), trainErrands.begin(), trainErrands.end());
    p.chains.push_back(rail);

    // The beds to crawl under and the coffin on the hiding grounds, at the foot of each.
    for (int i = 0; i < 4; ++i)
        p.hides.push_back({"bed " + std::to_string(i + 1),
                           -15.0f + 5.0f * static_cast<float>(i),
                           -47.3f,
                           0.6f,
                           std::nullopt,
                           {"Hud/BedButtons/BedButton" + std::to_string(i + 1)}});
    p.hides.push_back({"coffin", 8, -48.5f, 0.6f, std::nullopt, {"Hud/BedButtons/CoffinButton"}});
    // The walk-in volumes: on the hiding grounds, the crawl hole (crouched), the sauna by the pond.
    const std::string crouch = "Canvas/PlayerHukarSigButton";
    auto walkIn = [&](const char* what, float x, float z, std::vector<std::string> controls) {
        Errand e{what, x, z, 0.5f, std::nullopt, std::move(controls)};
        e.walkIn = true;
        p.hides.push_back(e);
    };
    walkIn("safe hiding place", -15, -40, {});
    walkIn("dark corner", -8, -38, {});
    walkIn("hiding spot", 17, -38, {});
    walkIn("crawl hole", 14.5f, -45, {crouch});
    walkIn("sauna", 17.5f, 13.5f, {});
    // Hollow wardrobes whose door he opens as he comes up against it.
    walkIn("west room wardrobe", -19.3f, 11.5f, {});
    walkIn("hiding wardrobe", 12, -40, {});

    for (const auto& w : at) p.waypoints.push_back({w.x, w.z, {}});
    for (const auto& [a, b] : joins) {
        p.waypoints[a].joins.push_back(b);
        p.waypoints[b].joins.push_back(a);
    }
    return p;
}

}  // namespace bot
