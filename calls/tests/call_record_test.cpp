// The call stores: erasing, copying, showing and shifting slots in cdu.ini.
#include "calls/call_record.h"
#include "sim_fixture.h"

using namespace tessaro;
using tessaro::testing::SimFixture;

namespace {

class CallRecord : public SimFixture {
protected:
    void fillSlot(std::string_view section, int slot, const std::string& tag)
    {
        for (std::string_view field : kCallFields)
            c().WriteI(section, callKey(field, slot), tag + std::string(field));
    }
};

} // namespace

TEST_F(CallRecord, ClearCallEmptiesAllThirteenKeysAndReturnsToStandby)
{
    start();
    fillSlot(kCallMemory, 4, "x");
    keys("CALL");
    ClearCall(c(), kCallMemory, 4);
    for (std::string_view field : kCallFields)
        EXPECT_EQ(ini(kCallMemory, callKey(field, 4), "absent"), "") << field;
    EXPECT_TRUE(modesClearExcept(c().state.modes));
    EXPECT_EQ(line(0), "     DSC on watch");
}

TEST_F(CallRecord, CopyCallTmpKeepsTheSlotNumber)
{
    start();
    fillSlot(kCallMemory, 7, "m");
    CopyCallTmp(c(), kCallMemory, 7);
    for (std::string_view field : kCallFields) {
        EXPECT_EQ(ini(kCallScratch, callKey(field, 7)), "m" + std::string(field)) << field;
        EXPECT_EQ(ini(kCallScratch, callKey(field, 0), "absent"), "absent") << field;
    }
}

TEST_F(CallRecord, ShowCallMemShowsTheStoredLinesOrNoSavedCall)
{
    start();
    c().WriteI(kCallMemory, "MO3", "TX3: 211222330; CH 06;S");
    c().WriteI(kCallMemory, "MU3", "sel call routine");
    // A hand-edited memory with an oversized upper line is shown cut to the display.
    c().WriteI(kCallMemory, "MO5", std::string(300, 'A'));
    struct Case { int slot; int recallStep; std::string shown; bool entEnabled; };
    const Case cases[] = {
        {3, 2, "TX3: 211222330; CH 06;S|sel call routine", true},
        {0, 0, "TX0: no saved call| ", true},
        {0, 2, "TX0: no saved call| ", false},
        {0, 4, "TX0: no saved call| ", true},
        {5, 2, std::string(35, 'A') + "|", true},
    };
    for (const Case& k : cases) {
        c().state.RecallStep = k.recallStep;
        ShowCallMem(c(), kCallMemory, k.slot);
        EXPECT_EQ(screen(), k.shown) << "slot " << k.slot << " step " << k.recallStep;
        EXPECT_EQ(c().isKeyEnabled(Key::Ent), k.entEnabled) << "slot " << k.slot << " step " << k.recallStep;
    }
    // Out-of-range slots change nothing.
    ShowCallMem(c(), kCallMemory, 10);
    ShowCallMem(c(), kCallMemory, -1);
    EXPECT_EQ(line(0), std::string(35, 'A'));
}

TEST_F(CallRecord, ShiftCallWasMovesEverySlotDownAndLosesTheOldest)
{
    start();
    for (int slot = 0; slot < kSentCallSlots; ++slot)
        fillSlot(kSentCalls, slot, std::to_string(slot));
    ShiftCallWas(c());
    for (std::string_view field : kCallFields) {
        EXPECT_EQ(ini(kSentCalls, callKey(field, 0)), "0" + std::string(field));
        EXPECT_EQ(ini(kSentCalls, callKey(field, 1)), "0" + std::string(field));
        EXPECT_EQ(ini(kSentCalls, callKey(field, 4)), "3" + std::string(field));
    }
}

TEST_F(CallRecord, MemoryNumbersStepRound)
{
    EXPECT_EQ(nextMemoryNumber(0), 1);
    EXPECT_EQ(nextMemoryNumber(8), 9);
    EXPECT_EQ(nextMemoryNumber(9), 0);
}
