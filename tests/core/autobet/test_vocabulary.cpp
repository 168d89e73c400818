// The vocabulary row by row: every fixed phrase and its replacement, in order.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "autobet/auto_bet_vocabulary.h"

namespace kv::autobet {
namespace {

// The fixed rows as "first-last: phrases -> replacement". A replacement without quotes
// stands for its code words with a space before, between and after them; one in quotes is
// taken exactly. The four counted ranges are built by CountedRows below.
constexpr std::string_view kRows = R"rows(
1-3: "(" "[" "{" -> L020
4-6: ")" "]" "}" -> L021
7: "<>" -> L051
8-9: "<=" "=<" -> L054
10-11: ">=" "=>" -> L055
12: "=" -> L050
13: "<" -> L052
14: ">" -> L053
15: "^" -> L060
16: "*" -> L061
17: "/" -> L062
18: "\" -> L063
19: " mod " -> L064
20: "+" -> L065
21: "-" -> L066
22: "%" -> L061 .01
23: "&" -> L074
24-25: "," ";" -> L075
26: ":" -> L100
27: " hour " -> " hr "
28: " average " -> " avg "
29: " number " -> " # "
30: " combinations " -> " combos "
31: " combination " -> " combo "
32: " autorolling " -> " autoroll "
33: " stop autoroll L062 hyperdrive " -> A115
34: " autohandle winning bets " -> V670
35: " autohandle losing bets " -> V671
36: " autotake full odds " -> V700
37: " autolay full odds " -> V701
38: " autodown place bets " -> V702
39: " autopass the dice " -> V703
40: " pass the dice " -> A118
41: " most rolls in a hand " -> V1501
42: " avg rolls per hand " -> V1502
43: " most comeout rolls in a hand " -> V1503
44: " avg comeout rolls per hand " -> V1504
45: " most passes in a hand " -> V1505
46: " avg passes per hand " -> V1506
47: " most misses in a hand " -> V1507
48: " avg misses per hand " -> V1508
49: " open L062 append file for output " -> A220
50: " open L062 clear file for output " -> A221
51: " output to file " -> A223
52-53: " atm deposit " " deposit atm " -> A225
54-55: " atm withdraw " " withdraw atm " -> A226
56: " show message " -> A210
57-58: " ask yes L062 no question " " yes L062 no question " -> A211
59: " answer " -> V5697
60: " play sound " -> A212
61: " playback dice roll file " -> A310
62: " deactivate dice roll file " -> A119
63: " from roll " -> " EX1 "
64: " dice roll file end reached " -> V5005
65: " dice roll file next roll " -> V5006
66: " dice roll file length " -> V5007
67: " activate probability file " -> A213
68: " deactivate probability file " -> A114
69: " show steps " -> A116
70: " seed rng with " -> A230
71: " seed rng " -> A130
72: " seed " -> V5655
73: " select rng " -> V5672 L050
74: " rng " -> V5672
75: " # of " -> " # "
76: " probable " -> " prob "
77: " rolled " -> " rolls "
78: " rolls prob " -> " prob "
79-80: " L061 .01 of prob skew " " L061 .01 prob skew " -> V4509
81: " V4509 L020 " -> F033 L020
82-83: " L061 .01 of prob true " " L061 .01 prob true " -> V4506
84: " V4506 L020 " -> F030 L020
85-86: " L061 .01 of prob " " L061 .01 prob " -> V4501
87: " V4501 L020 " -> F025 L020
88-89: " L061 .01 of rolls " " L061 .01 rolls " -> V4503
90: " V4503 L020 " -> F027 L020
91: " # prob skew " -> V4508
92: " V4508 L020 " -> F032 L020
93: " # prob true " -> V4507
94: " V4507 L020 " -> F031 L020
95: " # prob " -> V4502
96: " V4502 L020 " -> F026 L020
97-98: " # rolls since last" " # rolls since " -> V4505
99: " V4505 L020 " -> F029 L020
100: " # rolls " -> V4504
101: " V4504 L020 " -> F028 L020
102: " chisquare " -> V4510
103: " V4510 L020 " -> F034 L020
104: " pvalue " -> V4511
105: " V4511 L020 " -> F137 L020
106: " degrees of freedom " -> V4512
107: " rolls per hr " -> V5603
108: " next roll is a comeout roll " -> V5704
109: " next roll is not a comeout roll " -> V5705
110: " last roll was a comeout roll " -> V5706
111: " last roll was not a comeout roll " -> V5707
112: " minimum bet " -> V5610
113: " maximum bet " -> V5611
114: " # comeout rolls " -> V2600
115: " V2600 L020 " -> F040 L020
116-117: " L061 .01 of comeout rolls " " L061 .01 comeout rolls " -> V2601
118: " V2601 L020 " -> F041 L020
119: " # passes " -> V2602
120: " V2602 L020 " -> F042 L020
121-122: " L061 .01 of passes " " L061 .01 passes " -> V2603
123: " V2603 L020 " -> F043 L020
124: " # misses " -> V2604
125: " V2604 L020 " -> F044 L020
126-127: " L061 .01 of misses " " L061 .01 misses " -> V2605
128: " V2605 L020 " -> F045 L020
129: " shooter passes " -> V5300
130: " shooter misses " -> V5301
131: " comeout roll " -> V5704
132-133: " point is decided against or for " " point is decided for or against " -> V5500 L050 0 L071 V5502 L050
134: " point is decided against " -> V5500 L050 0 L071 V5510 L050 7 L071 V5502 L050
135: " point is decided for " -> V5500 L050 0 L071 V5510 L051 7 L071 V5502 L050
136: " point is decided " -> V5709
137: " point is not established on " -> V5500 L051
138: " point is established on " -> V5500 L050
139: " point is not established " -> V5711
140: " point is established " -> V5710
141: " # hands completed " -> V2604 Y15
142: " # hands " -> V1500
143: " # seven outs " -> V2604 Y15
144: " # points " -> V4606
145: " V4606 L020 " -> F046 L020
146-147: " L061 .01 of points " " L061 .01 points " -> V4607
148: " V4607 L020 " -> F047 L020
149: " does not exist " -> L050 0
150-151: " exists " " exist " -> L051 0
152-153: " shooters last point " " last point " -> V5501
154-155: " shooters point " " point " -> V5500
156-157: " seven out " " sevenout " -> V5708
158: " dice faces " -> V5511
159: " dice combo " -> V5511
160: " dice total " -> V5510
161: " avg bankroll " -> F022
162: " last available bankroll " -> V655
163: " available bankroll " -> V651
164: " high bankroll " -> V1302
165: " low bankroll " -> V1303
166: " beginning bankroll " -> V1300
167: " bankroll " -> V1301
168-169: " simulated hrs " " hrs " -> V1200
170: " comp rate " -> V5691
171: " comps " -> V1100
172: " odds allowed factor4 " -> V5612
173: " odds allowed factor5 " -> V5613
174: " odds allowed factor6 " -> V5614
175: " odds allowed factor8 " -> V5615
176: " odds allowed factor9 " -> V5616
177: " odds allowed factor10 " -> V5617
178: " odds allowed factor " -> F191
179: " player1 " -> P1
180: " player2 " -> P2
181: " player3 " -> P3
182: " player4 " -> P4
183: " player5 " -> P5
184: " player6 " -> P6
185: " player7 " -> P7
186: " player8 " -> P8
187: " player name " -> F850
188: " player " -> F050
189: " new shooter " -> V5002
190: " original shooter " -> P12
191: " last shooter " -> P11
192: " shooter " -> P10
193: " autobettor " -> P14
194: " bettor " -> P13
195: " checkstack" -> " cs"
196-198: " cs name" " csname" " name cs" -> " csn"
199: " css " -> V980
200: " csns " -> V990
201: " cs#" -> " cs"
202: " csn#" -> " csn"
403: " csn " -> F800
404: " csn." -> " F800."
405: " cs " -> F021
406: " cs." -> " F021."
607: " initializing script " -> V5000
608: " beginning new session " -> V5001
609: " beginning new hand " -> V5002
610: " start new session L020 preserve V980 L021 " -> A101
611: " start new session L020 preserve dice roll file L021 " -> A102
612-613: " start new session L020 preserve V980 L075 dice roll file L021 " " start new session L020 preserve dice roll file L075 V980 L021 " -> A103
614: " start new session " -> A100
615: " buy the place bet on" -> A450
616: " call off " -> A451
617: " call on " -> A452
618-619: " remove on L062 off button from " " remove on L062 off button " -> A453
620: " swap " -> A300
621: " outside lay bets " -> V4002
622: " inside lay bets " -> V4001
623: " lay bets " -> V4000
624: " lay4 " -> V001
625: " lay5 " -> V002
626: " lay6 " -> V003
627: " lay8 " -> V004
628: " lay9 " -> V005
629: " lay10 " -> V006
630: " lay " -> F001
631: " outside dontcomeodds bets " -> V4022
632: " inside dontcomeodds bets " -> V4021
633: " dontcomeodds bets " -> V4020
634: " dontcomeodds4 " -> V013
635: " dontcomeodds5 " -> V014
636: " dontcomeodds6 " -> V015
637: " dontcomeodds8 " -> V016
638: " dontcomeodds9 " -> V017
639: " dontcomeodds10 " -> V018
640: " dontcomeodds " -> F003
641: " outside dontcome bets " -> V4012
642: " inside dontcome bets " -> V4011
643: " dontcome bets " -> V4010
644: " dontcome4 " -> V007
645: " dontcome5 " -> V008
646: " dontcome6 " -> V009
647: " dontcome8 " -> V010
648: " dontcome9 " -> V011
649: " dontcome10 " -> V012
650: " dontcome L020 " -> F002 L020
651: " dontcome " -> V048
652: " outside comeodds bets " -> V4042
653: " inside comeodds bets " -> V4041
654: " comeodds bets " -> V4040
655: " comeodds4 " -> V025
656: " comeodds5 " -> V026
657: " comeodds6 " -> V027
658: " comeodds8 " -> V028
659: " comeodds9 " -> V029
660: " comeodds10 " -> V030
661: " comeodds " -> F005
662: " outside come bets " -> V4032
663: " inside come bets " -> V4031
664: " come bets " -> V4030
665: " come4 " -> V019
666: " come5 " -> V020
667: " come6 " -> V021
668: " come8 " -> V022
669: " come9 " -> V023
670: " come10 " -> V024
671: " come L020 " -> F004 L020
672: " come " -> V045
673: " outside place bets " -> V4052
674: " inside place bets " -> V4051
675: " place bets " -> V4050
676: " place4 " -> V031
677: " place5 " -> V032
678: " place6 " -> V033
679: " place8 " -> V034
680: " place9 " -> V035
681: " place10 " -> V036
682: " place " -> F006
683: " outside buy bets " -> V4062
684: " inside buy bets " -> V4061
685: " buy bets " -> V4060
686: " buy4 " -> V037
687: " buy5 " -> V038
688: " buy6 " -> V039
689: " buy8 " -> V040
690: " buy9 " -> V041
691: " buy10 " -> V042
692: " buy " -> F007
693: " passlineodds " -> V044
694: " passline " -> V043
695: " dontpassodds " -> V047
696: " dontpass " -> V046
697: " field " -> V049
698: " big bets " -> V4070
699: " big6 " -> V050
700: " big8 " -> V051
701: " big " -> F008
702-703: " hardway bets " " hard bets " -> V4071
704: " hard4 " -> V052
705: " hard6 " -> V053
706: " hard8 " -> V054
707: " hard10 " -> V055
708: " hard " -> F009
709: " two " -> V056
710: " three " -> V057
711: " seven " -> V058
712: " eleven " -> V059
713: " twelve " -> V060
714: " craps " -> V061
715: " cande " -> V062
716-717: " world " " whirl " -> V064
718: " horn " -> V063
719: " under7 " -> V066
720: " over7 " -> V065
721: " hop bets " -> V4072
722-723: " hop13 " " hop31 " -> V067
724-725: " hop14 " " hop41 " -> V068
726-727: " hop15 " " hop51 " -> V069
728-729: " hop16 " " hop61 " -> V070
730: " hop22 " -> V071
731-732: " hop23 " " hop32 " -> V072
733-734: " hop24 " " hop42 " -> V073
735-736: " hop25 " " hop52 " -> V074
737-738: " hop26 " " hop62 " -> V075
739: " hop33 " -> V076
740-741: " hop34 " " hop43 " -> V077
742-743: " hop35 " " hop53 " -> V078
744-745: " hop36 " " hop63 " -> V079
746: " hop44 " -> V080
747-748: " hop45 " " hop54 " -> V081
749-750: " hop46 " " hop64 " -> V082
751: " hop55 " -> V083
752: " hop " -> F010
753: " allsmall " -> V084
754: " makeall " -> V086
755: " alltall " -> V085
756: " 4rollsno7 " -> V087
757: " point7 " -> V088
758: " 7point7 " -> V089
759: " midway " -> V090
760: " sharpshooter " -> V091
761: " ridetheline " -> V092
762: " fire " -> V093
763: " bets " -> V4100
764: " current hand " -> H1
765: " last hand " -> H2
766-767: " all hands " " current session " -> H3
768: " last session " -> H4
769: " all sessions " -> H5
770: " tendered " -> X0
771-773: " wagered " " wagers " " wager " -> X1
774-780: " resolutions " " resolved " " resolves " " resolve " " decided " " decisions " " decision " -> X10
781-784: " wins " " win " " has won " " won " -> X2
785-790: " losses " " loss " " loses " " lose " " has lost " " lost " -> X3
791: " bar " -> V5630
792: " net L061 .01 " -> X5
793: " net " -> X4
794: " established " -> X6
795: " passed " -> X7
796: " missed " -> X8
797: " 11 basic numbers " -> X30
798: " 21 combos " -> X31
799: " 36 combos " -> X32
800: " die1 faces " -> X33
801: " die2 faces " -> X34
802-803: " current # " " current# " -> Y33
804-806: " current $ " " current$ " " current " -> Y34
807-808: " prior roll # " " prior roll# " -> Y35
809-812: " prior roll $ " " prior roll$ " " prior roll " " prior " -> Y36
813-814: " total # " " total# " -> Y21
815-816: " total $ " " total$ " -> Y22
817: " total " -> Y0
818-819: " naturals " " natural " -> Y14
820: " points " -> Y15
821-823: " high $ " " high$ " " high " -> Y23
824-826: " low $ " " low$ " " low " -> Y24
827-828: " avg # L062 hr " " avg# L062 hr " -> Y30
829-831: " avg $ L062 hr " " avg$ L062 hr " " avg L062 hr " -> Y31
832-833: " avg $ " " avg$ " -> Y25
834-835: " last roll # " " last roll# " -> Y28
836-838: " last roll $ " " last roll$ " " last roll " -> Y29
839-841: " last $ " " last$ " " last " -> Y26
842-843: " expctd value " " expected value " -> Y32
844: " working " -> Y37
845: " called on " -> Y38
846: " called off " -> Y39
847: " vig " -> Y40
848: " die1 face1 " -> X33 1
849: " die1 face2 " -> X33 2
850: " die1 face3 " -> X33 3
851: " die1 face4 " -> X33 4
852: " die1 face5 " -> X33 5
853: " die1 face6 " -> X33 6
854: " die2 face1 " -> X34 1
855: " die2 face2 " -> X34 2
856: " die2 face3 " -> X34 3
857: " die2 face4 " -> X34 4
858: " die2 face5 " -> X34 5
859: " die2 face6 " -> X34 6
860: " die1 " -> V5512
861: " die2 " -> V5513
862: " die " -> F190
863: " all rolls " -> 0
864-865: " one " " once " -> 1
866: " twice " -> 2
867: " date L062 time " -> V5693
868: " date$ " -> S-01
869: " time$ " -> S-02
870: " timer " -> V5696
871: " input$ " -> F825
872: " input " -> F125
873-874: " greatest" " largest" -> " highest"
875: " highest$ " -> F132
876: " highest " -> F126
877-878: " least" " smallest" -> " lowest"
879: " lowest$ " -> F133
880: " lowest " -> F127
881-882: " avg " " mean " -> F128
883-884: " standard deviation " " stddev " -> F129
885: " sum " -> F130
886: " count " -> F131
887-888: " length " " len " -> F118
889: " round up to the nearest " -> A489
890: " round down to the nearest " -> A488
891: " round to the nearest " -> A487
892: " round " -> F139
893-898: " are greater than or equal to " " is greater than or equal to " " greater than or equal to " " are not less than " " is not less than " " not less than " -> L055
899-904: " are less than or equal to " " is less than or equal to " " less than or equal to " " are not greater than " " is not greater than " " not greater than " -> L054
905-910: " are greater than " " is greater than " " greater than " " are more than " " is more than " " more than " -> L053
911-913: " are less than " " is less than " " less than " -> L052
914-918: " are not equal to " " is not equal to " " not equal to " " does not equal " " doesnt equal " -> L051
919-923: " are equal to " " is equal to " " equal to " " equals " " equal " -> L050
924: " endif " -> L012
925: " if " -> L001
926: " then " -> L009
927: " elseif " -> L011
928: " else " -> L010
929-930: " goto " " go to " -> L014
931: " gosub " -> L015
932: " return " -> L013
933-944: " is not " " isnt " " are not " " arent " " was not " " wasnt " " were not " " werent " " have not " " havent " " has not " " hasnt " -> L051
945-951: " were " " was " " are " " have " " has " " is " " as " -> L050
952-953: " on " " to " -> L057
954: " thru " -> L058
955: " from " -> L059
956: " sqr " -> F100
957: " int " -> F101
958: " abs " -> F102
959: " asc " -> F104
960: " rnd " -> V5698
961: " right$ " -> F802
962: " left$ " -> F801
963: " mid$ " -> F805
964: " removeleft$ " -> F803
965: " removeright$ " -> F804
966: " removemid$ " -> F806
967: " insert$ " -> F809
968: " instr " -> F203
969: " val " -> F117
970: " str$ " -> F810
971: " chr$ " -> F811
972: " space$ " -> F812
973-975: " cr " " newline " " new line " -> F811 L020 13 L021 L074 F811 L020 10 L021
976: " tab " -> F811 L020 9 L021
977: " bet " -> A481
978-979: " multiply by " " multiply " -> A482
980-981: " divide by " " divide " -> A483
982: " add " -> A484
983: " subtract " -> A485
984-987: " clear " " remove " " take down " " takedown " -> A460
988: " not " -> L070
989: " and " -> L071
990: " xor " -> L073
991: " or " -> L072
992: " EX1 " -> S-15
993: " true " -> -1
994: " false " -> 0
995: " yes " -> 6
996: " no " -> 7
997: " of " -> L061
998: " exitdo " -> L018
999: " do " -> L016
1000: " loop " -> L017
1001: " any " -> I002
1002: " all " -> I003
1003: " F125 L020 L021 " -> F125 L020 S000 L021
1004: " F825 L020 L021 " -> F825 L020 S000 L021
)rows";

// One vocabulary entry: the text to look for and the text put in its place. Blanks are part of
// both. " lay " is a whole word, while " checkstack" has no closing blank and so also fits the
// start of checkstack5.
struct Row {
    // A phrase can hold codes written by earlier rows, so row order is part of the meaning. Row 22
    // turns % into L061 .01, rows 85-86 look for L061 .01 in front of prob and write V4501, and
    // row 87 turns V4501 with an opening bracket, L020, into F025 L020. With row 22 placed later,
    // rows 85-86 would not find a percent sign written by the user.
    std::string phrase;
    // A replacement can be plain text that a later row picks up. Row 195 shortens " checkstack" to
    // " cs", so checkstack5 becomes cs5, which row 297 turns into V105. In the same way row 63
    // writes EX1, and row 992 turns that into S-15.
    std::string replacement;
};

// Rows first to first + 99: for n from 99 down to 0, the phrase prefix, n and the tail
// become the code prefix, n in two digits and the tail.
void CountedRows(std::vector<Row>& rows, std::size_t first, const std::string& prefix,
                 const std::string& code, const std::string& tail) {
    // Counting down puts 99 in row first and 0 in row first + 99. With first = 203, the entry for
    // n = 7 lands in row 203 + 92 = 295.
    for (int n = 99; n >= 0; --n) {
        // The leading zero keeps the codes at one width: 7 gives 07 and so V107, where a bare 7
        // would give V17. Both digits stay within 0 to 9 because n is at most 99.
        const std::string two = std::string(1, char('0' + n / 10)) + char('0' + n % 10);
        // The phrase takes n without a leading zero, so cs7 is a phrase and cs07 is not. The index
        // isn't checked here, so rows must already reach first + 99; the highest one used is 507 +
        // 99 = 606.
        rows[first + std::size_t(99 - n)] = {prefix + std::to_string(n) + tail, code + two + tail};
    }
}

// Builds the expected vocabulary, indexed by row number. It walks kRows line by line, splits a
// line into row range, quoted phrases and replacement, and stores the phrases in consecutive rows.
// CountedRows then fills the blocks that kRows skips, 203-402 and 407-606. A line whose phrase
// count doesn't fit its range is reported, and reading goes on with the next line.
std::vector<Row> ExpectedRows() {
    // Holds 1004 rows plus an unused entry 0, so a row number from the text is the index without a
    // shift. Entries start out empty, which lets the test below notice a row that nothing filled.
    std::vector<Row> rows(1005);
    std::size_t pos = 0;
    while (pos < kRows.size()) {
        std::size_t end = kRows.find('\n', pos);
        // Without this, a last line that lacks a newline would set pos to npos + 1, which wraps to
        // 0 and starts the text over.
        if (end == std::string_view::npos) end = kRows.size();
        const std::string line(kRows.substr(pos, end - pos));
        // Moves on before the empty-line check, since continue would otherwise come back to the
        // same position forever. The raw string opens with a newline, so the first line read is an
        // empty one.
        pos = end + 1;
        if (line.empty()) continue;
        // The first colon ends the row range. Row 26 has a colon as its phrase too, but that one
        // comes later in the line.
        const std::size_t colon = line.find(':');
        const std::string range = line.substr(0, colon);
        // Searched within the range alone, since the dash in the arrow, or the one that is the
        // phrase of row 21, would otherwise look like part of a range.
        const std::size_t dash = range.find('-');
        // Without a dash the length is npos and substr takes the whole range, so a single number
        // such as 7 is read by the same call as the 1 of 1-3.
        const std::size_t first = std::stoul(range.substr(0, dash));
        const std::size_t last =
            dash == std::string::npos ? first : std::stoul(range.substr(dash + 1));
        // The last arrow in the line separates phrases from replacement. It is four characters
        // long with its two blanks, hence the + 4 below.
        const std::size_t arrow = line.rfind(" -> ");
        std::string replacement = line.substr(arrow + 4);
        // Quoted text loses its two quotes and keeps its own blanks, so row 195 gives cs with a
        // blank in front and none behind. Bare codes get a blank on both sides: L020 becomes "
        // L020 ", which keeps it apart from its neighbours and lets later phrases that begin and
        // end with a blank match it.
        if (replacement.front() == '"')
            replacement = replacement.substr(1, replacement.size() - 2);
        else
            replacement = " " + replacement + " ";
        // Phrases on one line take consecutive rows and share the replacement. For 1-3, the round
        // bracket goes to row 1, the square one to row 2 and the curly one to row 3, and they all
        // become L020.
        std::size_t row = first;
        // Visits the opening quotes between colon and arrow. A quoted replacement lies behind the
        // arrow and so ends the loop. When no quote is left, find returns npos, which is larger
        // than arrow and ends it too.
        for (std::size_t q = line.find('"', colon); q < arrow; q = line.find('"', q)) {
            // The next quote closes the phrase whatever stands before it. A backslash is an
            // ordinary character both here and in the raw string, so row 18 yields a single
            // backslash.
            const std::size_t close = line.find('"', q + 1);
            // The length close - q - 1 leaves out both quotes and keeps the blanks between them.
            // For a row number above 1004, at() throws std::out_of_range instead of writing
            // outside the vector.
            rows.at(row++) = {line.substr(q + 1, close - q - 1), replacement};
            // Steps past the closing quote, so that the next search finds an opening quote and not
            // this one again.
            q = close + 1;
        }
        // By now row stands one past the last row written, so the line for 1-3 must end at 4. A
        // missing or extra phrase is reported with the text of its line. ASSERT would not compile
        // here, because it returns without a value and this function returns a vector.
        EXPECT_EQ(row, last + 1) << line;
    }
    // Rows 203-302: cs99 down to cs0 become V199 down to V100, the same numbers the check stack
    // variables have in the compiled tokens.
    CountedRows(rows, 203, " cs", " V1", " ");
    // Rows 303-402: csn99 down to csn0 become V899 down to V800.
    CountedRows(rows, 303, " csn", " V8", " ");
    // Rows 407-506 hold the same names followed by a point instead of a blank. The point is kept
    // and no blank is put before it, so " cs7." becomes " V107.". Rows 403-406, between the two
    // blocks, come from kRows and handle csn and cs without a number.
    CountedRows(rows, 407, " cs", " V1", ".");
    // Rows 507-606. The next line of kRows starts at 607, so the numbering closes without a gap.
    CountedRows(rows, 507, " csn", " V8", ".");
    return rows;
}

// Compares the vocabulary row by row, so an entry that is added, dropped or moved fails even when
// its own text is right. Order matters where one phrase contains another: " outside lay bets " in
// row 621 comes before " lay bets " in row 623 and " lay " in row 630, because the short one would
// otherwise use up a word the longer ones need.
TEST(Vocabulary, EveryFixedRow) {
    const std::vector<Row> expected = ExpectedRows();
    const auto& rows = FixedVocabulary();
    // A fatal check, since the loop below indexes rows up to 1003 and operator[] does no bounds
    // check.
    ASSERT_EQ(rows.size(), 1004u);
    // Counts from 1 to match the numbers in kRows, and the trace prints that number with a
    // failure, so the line to look at can be found directly.
    for (std::size_t row = 1; row <= 1004; ++row) {
        SCOPED_TRACE(row);
        // An empty phrase means that neither kRows nor CountedRows supplied this row, so the
        // expectation itself has a gap. The test ends here instead of blaming the vocabulary for
        // the difference.
        ASSERT_FALSE(expected[row].phrase.empty());
        // The vocabulary starts at index 0 and expected at 1, so expected[1], the round opening
        // bracket, is held against rows[0]. Blanks count in both comparisons.
        EXPECT_EQ(rows[row - 1].Phrase, expected[row].phrase);
        EXPECT_EQ(rows[row - 1].Replacement, expected[row].replacement);
    }
}

}  // namespace
}  // namespace kv::autobet
