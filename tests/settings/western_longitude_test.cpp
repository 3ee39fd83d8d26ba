#include <gtest/gtest.h>

#include "cli/companion.h"
#include "core/location_file.h"
#include "forms/frm_options_model.h"
#include "window/model_fixture.h"

namespace {

TEST(WesternRule, RecordFieldsBothWays)
{
    struct Case {
        NamedLongitude named;
        int dolGr, dolMin, zone, west;
        NamedLongitude readBack;
    } cases[] = {
        {{74, 0, true, 19}, 106, 0, 7, kWestMark, {74, 0, true, 19}},
        {{0, 30, true, 24}, 179, 30, 12, kWestMark, {0, 30, true, 24}},
        {{179, 59, true, 13}, 0, 1, 1, kWestMark, {179, 59, true, 13}},
        {{180, 0, true, 12}, 180, 0, 12, 0, {180, 0, false, 12}},  // the same meridian east
        {{0, 0, true, 3}, 0, 0, 3, 0, {0, 0, false, 3}},
        {{27, 34, false, 2}, 27, 34, 2, 0, {27, 34, false, 2}},
        {{180, 59, false, 12}, 180, 59, 12, 0, {180, 59, false, 12}},
    };
    for (const Case& c : cases) {
        LocRecord rec;
        SetLongitude(rec, c.named);
        EXPECT_EQ(rec.Dol_Gr, c.dolGr) << c.named.deg;
        EXPECT_EQ(rec.Dol_Min, c.dolMin) << c.named.deg;
        EXPECT_EQ(rec.H_Po, c.zone) << c.named.deg;
        EXPECT_EQ(rec.West, c.west) << c.named.deg;
        const NamedLongitude n = LongitudeOf(rec);
        EXPECT_EQ(n.deg, c.readBack.deg);
        EXPECT_EQ(n.min, c.readBack.min);
        EXPECT_EQ(n.west, c.readBack.west);
        EXPECT_EQ(n.zone, c.readBack.zone);
        // The mark survives the file.
        const auto parsed = ParseLocRec(SerializeLocRec(rec));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->West, rec.West);
    }
}

TEST(WesternRule, OnlyTheMarkMakesARecordWestern)
{
    // Byte 8 other than the mark, or a file of 8 bytes alone: east as stored.
    for (const char* hex : {"3500351b220a0000", "3500351b220a000002", "3500351b220a0000ff"}) {
        const auto rec = ParseLocRec(QByteArray::fromHex(hex));
        ASSERT_TRUE(rec);
        const NamedLongitude n = LongitudeOf(*rec);
        EXPECT_FALSE(n.west) << hex;
        EXPECT_EQ(n.deg, 27);
        EXPECT_EQ(n.zone, 10);
    }
    // A mark on a longitude the rule cannot have written: read as stored.
    for (const char* hex : {"350035b4000a000001", "35003500000a000001"}) {
        const auto rec = ParseLocRec(QByteArray::fromHex(hex));
        ASSERT_TRUE(rec);
        const NamedLongitude n = LongitudeOf(*rec);
        EXPECT_FALSE(n.west) << hex;
        EXPECT_EQ(n.zone, 10) << hex;
    }
}

// -74 00, zone 19 (New York without summer time), through the dialog and the companion.
class WesternRoundTrip : public StartedModel {};

TEST_F(WesternRoundTrip, DialogStoresReopensAndMatchesTheCompanion)
{
    model->MenuOption_Click();
    FrmOptionsModel* f = host->frmOptions.get();
    ASSERT_TRUE(f);
    auto Type = [&](void (FrmOptionsModel::*change)(const QString&), void (FrmOptionsModel::*lost)(), const char* t) {
        (f->*change)(QString::fromUtf8(t));
        (f->*lost)();
    };
    Type(&FrmOptionsModel::cboShyr_Gr_Change, &FrmOptionsModel::cboShyr_Gr_LostFocus, "40");
    Type(&FrmOptionsModel::cboShyr_Min_Change, &FrmOptionsModel::cboShyr_Min_LostFocus, "43");
    Type(&FrmOptionsModel::cboDol_Gr_Change, &FrmOptionsModel::cboDol_Gr_LostFocus, "-74");
    Type(&FrmOptionsModel::cboDol_Min_Change, &FrmOptionsModel::cboDol_Min_LostFocus, "0");
    Type(&FrmOptionsModel::cboH_Po_Change, &FrmOptionsModel::cboH_Po_LostFocus, "19");
    f->chkSummerTime.set(false);
    f->cmdApply_Click();
    f->cmdOK_Click();
    // 106 00 east, zone 7, and the mark in byte 8.
    EXPECT_EQ(ReadWholeFile("Calendar.ini").left(9), QByteArray::fromHex("28002b6a0007000001"));
    const LocRecord& r = model->LocRec;
    EXPECT_TRUE(r.Dol_Gr <= 180 && r.H_Po >= 1 && r.H_Po <= 24);

    // 15 January 2002 in New York: sunrise about 7:19, sunset about 16:54.
    auto minutes = [](const QString& line) {
        const QStringList p = line.section(u' ', 1).simplified().split(QStringLiteral(" : "));
        return p.value(0).toInt() * 60 + p.value(1).toInt();
    };
    EXPECT_NEAR(minutes(model->lblSunRise.caption), 7 * 60 + 19, 4) << model->lblSunRise.caption.toStdString();
    EXPECT_NEAR(minutes(model->lblSunSet.caption), 16 * 60 + 54, 4) << model->lblSunSet.caption.toStdString();
    const Calendar::SunTable sun = model->SunTab.Whole();
    const QString rise = model->lblSunRise.caption, set = model->lblSunSet.caption;

    model->MenuOption_Click();
    f = host->frmOptions.get();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->cboDol_Gr.text, "-74");
    EXPECT_EQ(f->cboDol_Min.text, "0");
    EXPECT_EQ(f->cboH_Po.text, "19");
    f->cmdCancel_Click();
    model->Form_Unload();

    {
        // The companion reads the stored place as the user named it...
        Companion c(Style::Gregorian, {});
        EXPECT_TRUE(c.place().west);
        EXPECT_EQ(c.place().lonDeg, 74);
        EXPECT_EQ(c.place().zone, 19);
        const DayView d = c.Day(2002, 1, 15);
        EXPECT_EQ(d.sunRise, rise);
        EXPECT_EQ(d.sunSet, set);
    }
    {
        // ...and, given the same place on its command line, computes the same table.
        ASSERT_TRUE(WriteWholeFile("Calendar.ini", QByteArray()));
        PlaceOverride o;
        o.lat = Angle{40, 43, false};
        o.lon = Angle{74, 0, true};
        o.zone = 19;
        o.summerTime = false;
        Companion c(Style::Gregorian, o);
        const SunView v = c.Sun(2002);
        for (int i = 0; i < 376; ++i) {
            EXPECT_EQ(v.entries[i].rise, sun[i].rise) << i;
            EXPECT_EQ(v.entries[i].set, sun[i].set) << i;
        }
    }
}

}  // namespace
