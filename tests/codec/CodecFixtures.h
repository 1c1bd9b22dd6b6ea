/*
 * Declares an enum and a record of unusual size through the macros of codec/Json.h, so that the
 * codec can be exercised far beyond everyday declarations. Both follow a plain numeric rule: an
 * enum member's value is three times its number, and a record field starts out equal to its
 * number. Expected values can therefore be worked out from a name alone, without a second table.
 * There is no shared state and no order of calls to keep.
 */
#pragma once
// Large declarations for the codec tests: a 300-member enum and a 120-member record.
#include "codec/Json.h"

namespace codec_fixture {

// The member list is a macro that applies X to a name and a value, so whoever expands it decides
// what becomes of each pair, and names and values are written down once. Values rise in steps of
// 3: Member1 is 3, Member100 is 300 and Member299 is 897. The steps leave gaps, so 1 and 2 belong
// to no member, and a position in the list cannot pass for a value except at 0. The list is one
// logical line: a row must end in its backslash with nothing after it, and a line comment inside
// would swallow the rows that follow.
#define E_BIG_ENUM(X) \
    X(Member0, 0) X(Member1, 3) X(Member2, 6) X(Member3, 9) X(Member4, 12) X(Member5, 15) \
    X(Member6, 18) X(Member7, 21) X(Member8, 24) X(Member9, 27) X(Member10, 30) X(Member11, 33) \
    X(Member12, 36) X(Member13, 39) X(Member14, 42) X(Member15, 45) X(Member16, 48) X(Member17, 51) \
    X(Member18, 54) X(Member19, 57) X(Member20, 60) X(Member21, 63) X(Member22, 66) X(Member23, 69) \
    X(Member24, 72) X(Member25, 75) X(Member26, 78) X(Member27, 81) X(Member28, 84) X(Member29, 87) \
    X(Member30, 90) X(Member31, 93) X(Member32, 96) X(Member33, 99) X(Member34, 102) X(Member35, 105) \
    X(Member36, 108) X(Member37, 111) X(Member38, 114) X(Member39, 117) X(Member40, 120) X(Member41, 123) \
    X(Member42, 126) X(Member43, 129) X(Member44, 132) X(Member45, 135) X(Member46, 138) X(Member47, 141) \
    X(Member48, 144) X(Member49, 147) X(Member50, 150) X(Member51, 153) X(Member52, 156) X(Member53, 159) \
    X(Member54, 162) X(Member55, 165) X(Member56, 168) X(Member57, 171) X(Member58, 174) X(Member59, 177) \
    X(Member60, 180) X(Member61, 183) X(Member62, 186) X(Member63, 189) X(Member64, 192) X(Member65, 195) \
    X(Member66, 198) X(Member67, 201) X(Member68, 204) X(Member69, 207) X(Member70, 210) X(Member71, 213) \
    X(Member72, 216) X(Member73, 219) X(Member74, 222) X(Member75, 225) X(Member76, 228) X(Member77, 231) \
    X(Member78, 234) X(Member79, 237) X(Member80, 240) X(Member81, 243) X(Member82, 246) X(Member83, 249) \
    X(Member84, 252) X(Member85, 255) X(Member86, 258) X(Member87, 261) X(Member88, 264) X(Member89, 267) \
    X(Member90, 270) X(Member91, 273) X(Member92, 276) X(Member93, 279) X(Member94, 282) X(Member95, 285) \
    X(Member96, 288) X(Member97, 291) X(Member98, 294) X(Member99, 297) X(Member100, 300) X(Member101, 303) \
    X(Member102, 306) X(Member103, 309) X(Member104, 312) X(Member105, 315) X(Member106, 318) X(Member107, 321) \
    X(Member108, 324) X(Member109, 327) X(Member110, 330) X(Member111, 333) X(Member112, 336) X(Member113, 339) \
    X(Member114, 342) X(Member115, 345) X(Member116, 348) X(Member117, 351) X(Member118, 354) X(Member119, 357) \
    X(Member120, 360) X(Member121, 363) X(Member122, 366) X(Member123, 369) X(Member124, 372) X(Member125, 375) \
    X(Member126, 378) X(Member127, 381) X(Member128, 384) X(Member129, 387) X(Member130, 390) X(Member131, 393) \
    X(Member132, 396) X(Member133, 399) X(Member134, 402) X(Member135, 405) X(Member136, 408) X(Member137, 411) \
    X(Member138, 414) X(Member139, 417) X(Member140, 420) X(Member141, 423) X(Member142, 426) X(Member143, 429) \
    X(Member144, 432) X(Member145, 435) X(Member146, 438) X(Member147, 441) X(Member148, 444) X(Member149, 447) \
    X(Member150, 450) X(Member151, 453) X(Member152, 456) X(Member153, 459) X(Member154, 462) X(Member155, 465) \
    X(Member156, 468) X(Member157, 471) X(Member158, 474) X(Member159, 477) X(Member160, 480) X(Member161, 483) \
    X(Member162, 486) X(Member163, 489) X(Member164, 492) X(Member165, 495) X(Member166, 498) X(Member167, 501) \
    X(Member168, 504) X(Member169, 507) X(Member170, 510) X(Member171, 513) X(Member172, 516) X(Member173, 519) \
    X(Member174, 522) X(Member175, 525) X(Member176, 528) X(Member177, 531) X(Member178, 534) X(Member179, 537) \
    X(Member180, 540) X(Member181, 543) X(Member182, 546) X(Member183, 549) X(Member184, 552) X(Member185, 555) \
    X(Member186, 558) X(Member187, 561) X(Member188, 564) X(Member189, 567) X(Member190, 570) X(Member191, 573) \
    X(Member192, 576) X(Member193, 579) X(Member194, 582) X(Member195, 585) X(Member196, 588) X(Member197, 591) \
    X(Member198, 594) X(Member199, 597) X(Member200, 600) X(Member201, 603) X(Member202, 606) X(Member203, 609) \
    X(Member204, 612) X(Member205, 615) X(Member206, 618) X(Member207, 621) X(Member208, 624) X(Member209, 627) \
    X(Member210, 630) X(Member211, 633) X(Member212, 636) X(Member213, 639) X(Member214, 642) X(Member215, 645) \
    X(Member216, 648) X(Member217, 651) X(Member218, 654) X(Member219, 657) X(Member220, 660) X(Member221, 663) \
    X(Member222, 666) X(Member223, 669) X(Member224, 672) X(Member225, 675) X(Member226, 678) X(Member227, 681) \
    X(Member228, 684) X(Member229, 687) X(Member230, 690) X(Member231, 693) X(Member232, 696) X(Member233, 699) \
    X(Member234, 702) X(Member235, 705) X(Member236, 708) X(Member237, 711) X(Member238, 714) X(Member239, 717) \
    X(Member240, 720) X(Member241, 723) X(Member242, 726) X(Member243, 729) X(Member244, 732) X(Member245, 735) \
    X(Member246, 738) X(Member247, 741) X(Member248, 744) X(Member249, 747) X(Member250, 750) X(Member251, 753) \
    X(Member252, 756) X(Member253, 759) X(Member254, 762) X(Member255, 765) X(Member256, 768) X(Member257, 771) \
    X(Member258, 774) X(Member259, 777) X(Member260, 780) X(Member261, 783) X(Member262, 786) X(Member263, 789) \
    X(Member264, 792) X(Member265, 795) X(Member266, 798) X(Member267, 801) X(Member268, 804) X(Member269, 807) \
    X(Member270, 810) X(Member271, 813) X(Member272, 816) X(Member273, 819) X(Member274, 822) X(Member275, 825) \
    X(Member276, 828) X(Member277, 831) X(Member278, 834) X(Member279, 837) X(Member280, 840) X(Member281, 843) \
    X(Member282, 846) X(Member283, 849) X(Member284, 852) X(Member285, 855) X(Member286, 858) X(Member287, 861) \
    X(Member288, 864) X(Member289, 867) X(Member290, 870) X(Member291, 873) X(Member292, 876) X(Member293, 879) \
    X(Member294, 882) X(Member295, 885) X(Member296, 888) X(Member297, 891) X(Member298, 894) X(Member299, 897)
// Hands over the list by name, without arguments, so that the macro can expand it with an X of its
// own. The largest value, 897, fits easily into a short but not into a single byte: Member85 is
// 255, the last that would fit, and Member86 is already 258. A codec that narrowed the values to a
// byte would confuse members from there on.
CODEC_ENUM(eBigEnum, short, E_BIG_ENUM)

struct WideRecord {
    // A default-constructed record already holds a different value in each field, so two swapped
    // or shifted fields show up as a wrong number: m57 must read 57, and a 58 there points to a
    // slip by one. Only m0 has the value a zeroed int would have, so a lost m0 cannot be told from
    // a correct one by its value. To test reading, change the fields or the text first, since a
    // field that was skipped would otherwise still hold its expected default.
    int m0 = 0, m1 = 1, m2 = 2, m3 = 3, m4 = 4, m5 = 5, m6 = 6, m7 = 7, m8 = 8, m9 = 9;
    int m10 = 10, m11 = 11, m12 = 12, m13 = 13, m14 = 14, m15 = 15, m16 = 16, m17 = 17, m18 = 18, m19 = 19;
    int m20 = 20, m21 = 21, m22 = 22, m23 = 23, m24 = 24, m25 = 25, m26 = 26, m27 = 27, m28 = 28, m29 = 29;
    int m30 = 30, m31 = 31, m32 = 32, m33 = 33, m34 = 34, m35 = 35, m36 = 36, m37 = 37, m38 = 38, m39 = 39;
    int m40 = 40, m41 = 41, m42 = 42, m43 = 43, m44 = 44, m45 = 45, m46 = 46, m47 = 47, m48 = 48, m49 = 49;
    int m50 = 50, m51 = 51, m52 = 52, m53 = 53, m54 = 54, m55 = 55, m56 = 56, m57 = 57, m58 = 58, m59 = 59;
    int m60 = 60, m61 = 61, m62 = 62, m63 = 63, m64 = 64, m65 = 65, m66 = 66, m67 = 67, m68 = 68, m69 = 69;
    int m70 = 70, m71 = 71, m72 = 72, m73 = 73, m74 = 74, m75 = 75, m76 = 76, m77 = 77, m78 = 78, m79 = 79;
    int m80 = 80, m81 = 81, m82 = 82, m83 = 83, m84 = 84, m85 = 85, m86 = 86, m87 = 87, m88 = 88, m89 = 89;
    int m90 = 90, m91 = 91, m92 = 92, m93 = 93, m94 = 94, m95 = 95, m96 = 96, m97 = 97, m98 = 98, m99 = 99;
    int m100 = 100, m101 = 101, m102 = 102, m103 = 103, m104 = 104, m105 = 105, m106 = 106, m107 = 107, m108 = 108, m109 = 109;
    // Numbering starts at 0, so m119 is the 120th field and the last.
    int m110 = 110, m111 = 111, m112 = 112, m113 = 113, m114 = 114, m115 = 115, m116 = 116, m117 = 117, m118 = 118, m119 = 119;
    // Names the fields a second time for the codec, after the record's own type and in the order
    // of their declaration. The rows hold 15 names here against 10 above, so the two lists do not
    // line up row by row: m15 opens the second row here but stands in the middle of the second row
    // there. A field that is added, renamed or removed has to be changed in both places, because
    // the declarations above do not feed this list.
    CODEC_RECORD(WideRecord,
                 m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14,
                 m15, m16, m17, m18, m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29,
                 m30, m31, m32, m33, m34, m35, m36, m37, m38, m39, m40, m41, m42, m43, m44,
                 m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58, m59,
                 m60, m61, m62, m63, m64, m65, m66, m67, m68, m69, m70, m71, m72, m73, m74,
                 m75, m76, m77, m78, m79, m80, m81, m82, m83, m84, m85, m86, m87, m88, m89,
                 m90, m91, m92, m93, m94, m95, m96, m97, m98, m99, m100, m101, m102, m103, m104,
                 m105, m106, m107, m108, m109, m110, m111, m112, m113, m114, m115, m116, m117, m118, m119)
};

}  // namespace codec_fixture
