// The other station: what it receives of each call, its acknowledgement after the click on
// its CLR picture, and the automatic answers to polling, position, medical and neutral calls.
#include "controller/modules.h"
#include "sim_fixture.h"

using namespace tessaro;
using tessaro::testing::SimFixture;

using OtherStation = SimFixture;

TEST_F(OtherStation, EachKindPutsTheCallOnTheRemoteDisplay)
{
    struct Case { int kind; std::string workCh, prio; std::string upper, lower; bool ack; int incoming; };
    const Case cases[] = {
        {1, "06", "urgency", "R00: 211271430; CH06; S", "    selcall urgency", true, 1},
        {1, "", "", "R00: 211271430; CH__; S", "       selcall      routine", true, 1},
        {2, "", "", "R00: 211271430; CH16; S", "  rel distress 211234560", true, 2},
        {45, "", "", "R00: 211271430; CH16; S", "      group      routine", true, 45},
        {45, "08", "safety", "R00: 211271430; CH08; S", "      group safety", true, 45},
        {46, "", "", "R00: 211271430; CH16; S", " area call routine", true, 46},
        {47, "", "", "R00: 211271430; CH__; S", " posn rq   routine", false, 47},
        {48, "", "safety", "R00: 211271430; CH__; S", " polling   safety", false, 48},
        {49, "12", "", "R00: 211271430; CH12; S", " medical   routine", false, 49},
        {50, "", "safety", "R00: 211271430; CH__; S", " neutral   safety", false, 50},
    };
    start();
    for (const Case& k : cases) {
        c().WriteI("WorkCH", "CH", k.workCh);
        c().WriteI("Safety", "prio", k.prio);
        c().panel.remoteAckEnabled = false;
        ShowOnOtherStation(c(), k.kind);
        EXPECT_EQ(remote(0), k.upper) << "kind " << k.kind;
        EXPECT_EQ(remote(1), k.lower) << "kind " << k.kind;
        EXPECT_EQ(c().panel.remoteAckEnabled, k.ack) << "kind " << k.kind;
        EXPECT_EQ(c().state.IncomingKind, k.incoming) << "kind " << k.kind;
    }
}

TEST_F(OtherStation, TransmissionsEndingWithTheTransmitTimerShowChannelAndRelay)
{
    start();
    c().WriteI("Safety", "CH", "");
    c().WriteI("PROT", "TC", "57");
    c().WriteI("Notfall", "TYP", "  sinking  ");
    ShowOnOtherStation(c(), 4);
    EXPECT_EQ(remote(0), " R00:211271430;CH16; S");
    EXPECT_EQ(remote(1), "     relay all sinking");
    EXPECT_EQ(c().state.IncomingKind, 33);
    EXPECT_FALSE(c().isKeyEnabled(Key::Rst));
    EXPECT_FALSE(c().panel.remoteAckEnabled);
    EXPECT_TRUE(c().timers.isEnabled(TimerId::ReceivedBlink));
}

TEST_F(OtherStation, TheClickOnTheCLRPictureShowsTheAcknowledgement)
{
    struct Case { int kind; std::string msi, workCh; std::string upper, lower; };
    const Case cases[] = {
        {1, "211222330", "", " R00:211222330;CH 61; S", "     selcall   able"},
        {1, "", "06", " R00:002114200;CH 06; S", "     selcall   able"},
        {45, "021100001", "", " R00:021100001;CH 16; S", "     group call able"},
        {2, "211222330", "", " D00:211222330; CH16; S", " relay ackn 211234560"},
        {2, "", "", " D00:002114200;CH16; S", " relay ackn 211234560"},
        {46, "", "", "     DSC on watch", "     Press  Reset"},
    };
    start();
    for (const Case& k : cases) {
        keys("RST");
        c().WriteI("Safety", "msi", k.msi);
        c().WriteI("WorkCH", "CH", k.workCh);
        ShowOnOtherStation(c(), k.kind);
        c().acknowledgeRemote();
        EXPECT_EQ(screen(), k.upper + "|" + k.lower) << "kind " << k.kind;
        EXPECT_TRUE(c().panel.resetLabelVisible) << "kind " << k.kind;
        EXPECT_TRUE(c().isKeyEnabled(Key::Rst));
        EXPECT_FALSE(c().isKeyEnabled(Key::Call));
        EXPECT_EQ(c().state.IncomingKind, 0);
        EXPECT_FALSE(c().timers.isEnabled(TimerId::ReceivedBlink));
    }
}

TEST_F(OtherStation, AutomaticAcknowledgementArrivesAfterTwoTicks)
{
    struct Case { int kind; int step; std::string msi, prio, workCh; std::string waiting, upper, lower; };
    const Case cases[] = {
        {47, 232, "211222330", "", "", "  posn rq  routine", " R00:211222330;CH __ S", " 53:33N 006:33E  10:00"},
        {48, 242, "211222330", "safety", "", "  polling safety", " R00:211222330;CH __ S", " poll akn safety"},
        {48, 242, "211222330", "", "", "  polling  routine", " R00:211222330;CH __ S", " poll akn routine"},
        {49, 232, "", "", "", "  medical  routine", " R00: 211230123;CH __ S", " medical akn urgency"},
        {49, 232, "", "", "10", "  medical  routine", " R00: 211230123;CH 10;S", " medical akn urgency"},
        {50, 242, "", "", "", "  neutral  routine", " R00: 211230123; CH __S", " neutral akn safety"},
    };
    start();
    for (const Case& k : cases) {
        keys("RST");
        c().WriteI("Safety", "msi", k.msi);
        c().WriteI("Safety", "prio", k.prio);
        c().WriteI("WorkCH", "CH", k.workCh);
        c().state.StepCode = static_cast<std::uint8_t>(k.step);
        ShowOnOtherStation(c(), k.kind);
        EXPECT_TRUE(c().panel.animationVisible);
        sim->wait(2499);
        EXPECT_NE(line(0), "  waiting for ackn") << "kind " << k.kind;
        sim->wait(1);
        EXPECT_EQ(screen(), "  waiting for ackn|" + k.waiting) << "kind " << k.kind;
        sim->wait(2499);
        EXPECT_EQ(line(0), "  waiting for ackn") << "kind " << k.kind;
        sim->wait(1);
        EXPECT_EQ(screen(), k.upper + "|" + k.lower) << "kind " << k.kind;
        EXPECT_FALSE(c().panel.animationVisible);
        EXPECT_TRUE(c().panel.resetLabelVisible);
        EXPECT_FALSE(c().timers.isEnabled(TimerId::PowerOnTest));
    }
}
