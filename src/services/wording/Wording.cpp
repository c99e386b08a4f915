#include "services/wording/Wording.h"

#include "engine/assets/ContentCheck.h"
#include "engine/core/text/Unicode.h"
#include "foundation/localization/WordList.h"
#include "services/SupportedLanguages.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <regex>

namespace Korvalen::Brisklane::Wording {
namespace {

using Enterprise::TextFiles::PlacedText;
using Mistakes = std::vector<std::string>;

/// A form that readers of the language found wrong, in one key or, without a key, in any: each game term is one
/// word per language, and each text says what the English one says.
struct Unwanted {
    std::string_view Language;
    std::string_view Key;
    std::string_view Form;
    std::string_view Why;
};

constexpr Unwanted UnwantedForms[] = {
    {"pt", "dialog.reward.taken", "Devolvido", "'given back', over an amount taken away"},
    {"es", "obstacle_arena.map.crashed", "caído", "'you fell', where the runner crashed"},
    {"es", "", "Crucero", "a cruise ship: the bikes are cruisers"},
    {"es", "", "Carpincho", "the River Plate's word: Spain says capibara"},
    {"es", "", "¡Escapaste!", "the Americas' past: Spain says ¡Has escapado!"},
    {"es", "", "atraparon", "the Americas' past: Spain says ¡Te han pillado!"},
    {"es", "", "lograste", "the Americas' past: Spain says ¡Lo has conseguido!"},
    {"fr", "", "Croiseur", "a warship: the bikes are cruisers"},
    {"fr", "tokenevent.character_agent_lumi", "Agent ", "Lumi is a she: agente"},
    {"ru", "", "заб.", "an abbreviation that nobody reads as runs"},
    {"ru", "extraction.result.success", "Удалось сбежать",
     "two long words that shrink the ribbon to 0.69: Побег удался!"},
    {"ru", "cascadeoffer.expired", "Всё", "'that's all', not 'over'"},
    {"ru", "7daysignin.expired", "Всё", "'that's all', not 'over'"},
    {"ru", "", "бежит за тебя", "'runs in your place': the pass's hero joins the team, в команде"},
    {"ru", "", "звёздный приз", "'star prize' word for word: the top prize is the главный приз"},
    {"ru", "", "батл", "slang: a dance-off is a танцевальный конкурс"},
    {"ru", "world.sign.go", "ГО", "slang: a start's banner says СТАРТ"},
    {"ru", "world.sign.checkpoint", "ЧЕКПОИНТ", "gamers' slang: the other texts say контрольная точка"},
    {"ja", "", "続け", "つづける is written in kana"},
    {"ja", "", "あなた", "the player is きみ"},
    {"ja", "", "いっしょ", "一緒 is written in kanji, as the other texts write it"},
    {"ja", "", "いまは", "今 is written in kanji, as the other texts write it"},
    {"ja", "", "ぜんぶ", "全部 is written in kanji, as the other texts write it"},
    {"ja", "", "こじあけ", "開ける is written in kanji, as the other texts write it"},
    {"ja", "", "仲間", "なかま is written in kana, as the other texts write it"},
    {"ja", "", "ひろう", "拾う is written in kanji, as the other texts write it"},
    {"ja", "", "フェスティブ", "English in katakana, which no reader says: the snowflake week is 冬のおまつり"},
    {"ja", "", "リストア", "English in katakana, which no reader says: the planet is made clean, 地球をきれいに"},
    {"ja", "", "ダイノ", "English in katakana: a dinosaur is きょうりゅう, as Dino Orrin's name writes it"},
    {"ja", "", "マイティ", "English in katakana, which no reader says: mighty is ちからもち"},
    {"ja", "", "お祝いの木", "'celebration tree' word for word: the festive tree is the ツリー"},
    {"ja", "", "のために走る", "'runs for your sake': the pass's hero joins the team, なかまになる"},
    {"ko", "", "대신 달려요", "'runs in your place': the pass's hero joins the team, 팀에 합류"},
    {"ko", "", "축제 트리", "'festival tree' word for word: the festive tree is the 트리"},
    {"ko", "", "스타 상품", "'star prize' word for word: the top prize is the 최고 상품"},
    {"zh", "", "为你而跑", "'runs for your sake': the pass's hero joins the team, 加入你的队伍"},
    {"zh", "", "跑步之间", "jogging, not a run: the runs are 局, as everywhere else"},
    {"zh", "", "活动跑步", "jogging, not a run: the runs are 局, as everywhere else"},
    {"zh", "", "在跑步中", "jogging, not a run: the runs are 局, as everywhere else"},
    {"zh", "", "优惠码", "a discount code: the coupon's code is a 兑换码 everywhere else"},
    {"zh", "", "明星大奖", "a celebrity's prize: the top prize is a 大奖"},
    {"zh-hant", "", "為你而跑", "'runs for your sake': the pass's hero joins the team, 加入你的隊伍"},
    {"zh-hant", "", "跑步之間", "jogging, not a run: the runs are 局, as everywhere else"},
    {"zh-hant", "", "活動跑步", "jogging, not a run: the runs are 局, as everywhere else"},
    {"zh-hant", "", "在跑步中", "jogging, not a run: the runs are 局, as everywhere else"},
    {"zh-hant", "", "秘密", "神祕 writes 祕, and so does 祕密"},
    {"zh-hant", "", "明星大獎", "a celebrity's prize: the top prize is a 大獎"},
    {"de", "", "Sternpreis", "no German word: the top prize is the Hauptpreis, as the wheel says"},
    {"de", "tokenevent.grow", "Wachsen!", "'grow!', said to the player: the button lets the tree grow, wachsen lassen"},
    {"de", "tokenevent.snake_off.grow", "Leuchten!",
     "'glow!', said to the player: the button lights the stage, leuchten lassen"},
    {"de", "", "”", "German opens a quote with „ and closes it with “"},
    {"de", "", "Endlose", "'never-ending', as a bore is: saves without end are unbegrenzt"},
    {"de", "common.legal.consent.opt", "Meine Einwilligung",
     "a row that names the consent and leaves out what it does: verwalten"},
    {"de", "", "Schlag die Uhr", "'beat the clock' word for word: a race against time is gegen die Uhr"},
    {"es", "", "Rendir", "'surrender': giving up is abandonar"},
    {"es", "", "te rind", "'you surrender': giving up is abandonar"},
    {"es", "", "Bueno saberlo", "'good to know' word for word: a note is a Dato útil"},
    {"es", "DEVICE_OK", "Aceptar", "the game's other OK buttons read OK"},
    {"es", "", "de siete días", "'seven-day gifts' word for word: siete días de regalos"},
    {"es", "", "Jinete tormenta", "a noun on a noun: the rider is the jinete de la tormenta"},
    {"es", "", "premio estrella", "the top prize is the gran premio, as the wheel says"},
    {"es", "", "Sal por una salida", "'go out by a way out', an echo: usa una salida"},
    {"es", "", "corriendo por más", "'for more', word for word: Spain runs a por más"},
    {"es", "", "¿Sigues corriendo?", "'are you still running?': the offer asks ¿Seguir corriendo?, as its button says"},
    {"fr", "", "prix vedette", "'star prize' word for word: the top prize is the gros lot, as the wheel says"},
    {"fr", "", "Pousse", "'push!': the button makes the tree grow, fais pousser"},
    {"fr", "", "Avoir ", "'to have': a button that gets something is Obtenir"},
    {"fr", "", "N'importe quel achat", "'any purchase' word for word: tout achat"},
    {"fr", "transport.riding", "Utilisé", "'second-hand': the ride in use is équipé"},
    {"fr", "world.sign.go", "GO", "English left on the starting banner: ALLEZ, as a French crowd calls"},
    {"fr", "dialog.reward.title", "gagné", "'you won', over a purchase too: what comes is obtenu"},
    {"fr", "extraction.result.failure", "main dans le sac", "a phrase for a word, which wraps the ribbon: Attrapé !"},
    {"fr", "", "abîmé", "harm to a thing one holds: a damaged save is endommagée"},
    {"fr", "", "pour de faux", "a child's 'pretend': what stands in for the real thing is factice"},
    {"fr", "", "les chances", "'the chances': a draw's odds are its probabilités"},
    {"fr", "settings.reward_probabilities", "Chances", "'the chances': a draw's odds are its probabilités"},
    {"fr", "tokenevent.snake_off.title", "Serpents", "a French title capitalises its first word only"},
    {"it", "", "rrend", "'surrender': giving up is abbandonare"},
    {"it", "shop.sale", "Saldi", "the seasonal sales"},
    {"it", "", "figa", "vulgar slang: a cool board is mitica"},
    {"it", "", "rovinat", "'ruined': a damaged save is danneggiato"},
    {"it", "", "Regali di sette giorni", "'seven-day gifts' word for word: sette giorni di regali"},
    {"it", "", "premio stellare", "the top prize is the gran premio"},
    {"it", "", "Esci da un'uscita", "'go out by a way out', an echo: usa un'uscita"},
    {"it", "", "Batti il tempo", "keeping the beat, as music does: a race against time is sfida il tempo"},
    {"it", "world.sign.loop", "GIRO DELLA MORTE",
     "three words that shrink the loop's sign to 0.7: LOOPING fits, as it does in German and French"},
    {"it", "tokenevent.snake_off.title", "Serpenti", "an Italian title capitalises its first word only"},
    {"pt", "extraction.title", "sucata", "the scrap itself: the scrapyard is the ferro-velho"},
    {"pt", "", "Guardiões da Copa", "the Copa is the World Cup: the keepers are of the floresta"},
    {"pt", "", "Presentes de sete dias", "'seven-day gifts' word for word: sete dias de presentes"},
    {"pt", "", "Pegue pegadas", "'pick up footprints', an echo: junte pegadas"},
    {"pt", "", "prêmio estrela", "the top prize is the grande prêmio, as the wheel says"},
    {"pt", "", "mentirinha", "a child's 'little lie': what stands in for the real thing is simulado"},
    {"pt", "", "Levante depois", "'lift', not 'get up': levante-se"},
    {"pt", "", "Saia por uma saída", "'go out by a way out', an echo: use uma saída"},
    {"pt", "", "Vença o relógio", "'beat the clock' word for word: a race against time is contra o relógio"},
    {"pt", "game-over.double", "Dobre!", "'fold!' as much as 'double!': the buttons say Dobrar, as the arena's does"},
    {"pt", "tokenevent.snake_off.title", "Serpentes", "a Portuguese title capitalises its first word only"},
    {"tr", "", "Kruvazör", "a warship: the bikes are cruisers"},
    {"tr", "", "Bileti", "a bilet is a ticket: the pass is a geçiş"},
    {"tr", "", "Paso", "a bus card: the pass is a geçiş"},
    {"tr", "", "paso", "a bus card: the pass is a geçiş"},
    {"tr", "hud.high-score", "skor", "a high score is a rekor everywhere else"},
    {"tr", "", "Bayram", "a religious holiday: the festive tree is a New Year's one"},
    {"tr", "shop.no_ads.text", "mola", "a rest break: what goes are the ad breaks"},
    {"tr", "world.sign.boss", "PATRON", "an employer: the one to beat is the BOSS"},
    {"tr", "", "oynardı", "a calque of 'would play': a video or an ad is gösterilir"},
    {"tr", "", "görünürdü", "a calque of 'would show'"},
    {"tr", "", "İşte burada", "'here it is', for one thing, over several prizes"},
    {"tr", "", "senin için koşuyor", "'runs for your sake': the pass's hero joins the team, takımına katılır"},
    {"tr", "", "yıldız ödül", "'star prize' word for word: the top prize is the büyük ödül"},
    {"vi", "", "Vé Dung Nham", "the pass is a thẻ: a vé is a ticket"},
    {"vi", "", "Thẻ may", "the lucky cards are lá bài, so that the pass alone is a thẻ"},
    {"vi", "", "MIỀN TÂY", "the Mekong Delta: the Wild West is viễn Tây"},
    {"vi", "", "KIỂM TRA", "the checkpoint is a cột mốc everywhere else"},
    {"vi", "", "Điểm cao", "a high score is a kỷ lục everywhere else"},
    {"vi", "", "Lớn lên", "'grow up', as a child does: the button plants, trồng cây"},
    {"vi", "tokenevent.festive_fun.decorate", "Trồng", "'plant': the festive tree stands, to be decorated, trang trí"},
    {"vi", "world.sign.split", "CHẶNG", "a leg of a race: the gate times a split, BẤM GIỜ"},
    {"vi", "world.sign.split", "NGÃ RẼ", "a fork in the road: the gate times a split, BẤM GIỜ"},
    {"vi", "world.sign.saloon", "QUÁN TRỌ", "an inn: a saloon is a QUÁN RƯỢU"},
    {"vi", "race-over.title", "Hết cuộc", "'out of race', as if it had run out: the race is over, kết thúc"},
    {"vi", "obstacle_arena.qualified", "Vượt qua", "'got past': a runner who qualifies goes into the next round"},
    {"vi", "customization.cyclist_lumi", "Xe Đạp", "'Lumi Bicycle': she rides it, đạp xe"},
    {"vi", "", "Sức Mạnh", "'strength', a noun: mighty is mạnh mẽ"},
    {"vi", "", "siêu to", "slang: a big bundle is khổng lồ"},
    {"vi", "", "biểu ngữ", "a banner carried at a rally: an ad's banner is a banner quảng cáo"},
    {"vi", "", "Mở hàng", "a shop's first sale of the day: a pass unlocks its prizes, mở khóa"},
    {"vi", "", "chạy thay bạn", "'runs in your place': the pass's hero joins the team, gia nhập đội"},
    {"vi", "", "giải ngôi sao", "'star prize' word for word: the top prize is a giải lớn"},
    {"vi", "obstacle_arena.continue_and_win", "thắng", "'beat', as a rival is beaten: a prize is won, giành"},
    {"vi", "obstacle_arena.unlock_in_obstacle_arena", "Thắng", "'beat', as a rival is beaten: a prize is won, giành"},
    {"vi", "", "người chạy", "'one who runs': a runner to play is a nhân vật, as the other texts say"},
    {"vi", "agegate.privacy_policy", "Quyền riêng tư",
     "'privacy' alone: the row opens the Chính sách quyền riêng tư, as the legal links call it"},
    {"vi", "", "Người chạy", "'one who runs': a runner to play is a nhân vật, as the other texts say"},
    {"vi", "obstacle_arena.your_name", "Tên đấu trường", "'the arena's name': a player's name there is a tên thi đấu"},
    {"vi", "customization.sports_league_pip", "Ngôi Sao", "'star', as Star Lumi is: Pip plays sports, thể thao"},
    {"ar", "world.sign.saloon", "نُزُل", "an inn: a saloon is a حانة"},
    {"zh", "world.sign.saloon", "客栈", "an inn: a saloon is a 酒馆"},
    {"zh-hant", "world.sign.saloon", "客棧", "an inn: a saloon is a 酒館"},
    {"ar", "", "طرّادة", "a warship: the bikes are cruisers"},
    {"ar", "", "بطاقة الحمم", "a بطاقة is a lucky card: the pass is a تصريح"},
    {"ar", "", "جواز", "a passport: the pass is a تصريح"},
    {"ar", "", "الساحات", "the arena is the ساحة: a yard is a حديقة"},
    {"ar", "tokenevent.character_deputy_bodo", "النائب", "a member of parliament, not the sheriff's deputy"},
    {"ar", "", "رموز", "the coupon's code: tokens are عملات"},
    {"ar", "tokenevent.double_up_description", "رمز", "the coupon's code: a token is a عملة"},
    {"ar", "", "استسلم", "'surrender!': giving up is a انسحاب"},
    {"ar", "", "الاستسلام", "'surrender': giving up is a انسحاب"},
    {"ar", "customization.cyclist_lumi", "لومي الدراجة", "'Lumi the bicycle': she rides it"},
    {"ar", "", "غارة", "a raid: the heist is a سطو"},
    {"ar", "", "انقر", "a tap is اضغط in every text"},
    {"ar", "", "كض من أجلك", "'runs for your sake': the pass's hero joins the team, ينضم إلى فريقك"},
    // A noun after a count takes a form of its own for 3 to 10 and for 11 to 99 (and again after each hundred), so a
    // count that the game draws stands after its noun: "سبائك الذهب: {0}".
    {"ar", "mission.collect_gold", "{0} سبيكة", "the bar after a drawn count: 205 takes سبائك"},
    {"ar", "mission.magnet_gold", "{0} سبيكة", "the bar after a drawn count: 205 takes سبائك"},
    // The count is 1 here, and Arabic writes one round or one day in words.
    {"ar", "multiplayer.race_locked_s", "{0}", "'1 round': Arabic says جولة واحدة"},
    {"ar", "common.timer.day-long-singular", "{0}", "'1 day': Arabic says يوم واحد"},
};

/// A word that a text must hold: a title or rank that the English one has, a mark without which the word reads as
/// another ("ابن", son, for "ابنِ", build), or a no-break mark: the space that French puts before a unit, the hyphen
/// that keeps a compound whole on its line.
struct Wanted {
    std::string_view Language;
    std::string_view Key;
    std::string_view Word;
};

constexpr Wanted WantedWords[] = {
    {"pt", "tokenevent.character_deputy_bodo", "Subxerife"},
    {"ko", "tokenevent.character_deputy_bodo", "부보안관"},
    {"ar", "tokenevent.character_deputy_bodo", "نائب الشريف"},
    {"ar", "home.build", "ابنِ"},
    {"ar", "game-over.build", "ابنِ"},
    {"ar", "tokenevent.build", "ابنِ"},
    {"ar", "tokenevent.sports_hint", "ابنِ"},
    {"fr", "common.numeric-shorterner.kilo", "\u00A0k"},
    {"fr", "common.numeric-shorterner.million", "\u00A0M"},
    {"fr", "common.numeric-shorterner.billion", "\u00A0Md"},
    {"fr", "common.numeric-shorterner.trillion", "\u00A0Bn"},
    {"pt", "extraction.title", "ferro\u2011velho"},
    {"vi", "customization.gymnast_lumi", "Dụng Cụ"},
    {"vi", "customization.biker_orrin", "Lái Mô Tô"},
    // "Chướng ngại" alone is a hindrance; the thing in the way is a chướng ngại vật, as the missions say.
    {"vi", "obstacle_arena.title", "chướng ngại vật"},
    {"vi", "obstacle_arena.intro.title", "chướng ngại vật"},
    {"vi", "tokenevent.festive_fun.decorate", "Trang trí"},
    {"vi", "tokenevent.festive_fun.hint", "Trang trí"},
};

/// Keys of one button or one name, which must read the same in every language, as they do in English.
constexpr std::string_view Alike[][4] = {
    {"dailycontest.retry", "dialog.coupon.retry", "obstacle_arena.map.retry", "obstacle_arena.map.retry_video"},
    {"vault.tap", "dialog.reward.continue"},
    {"pause.give-up", "obstacle_arena.pause.quit"},
    {"home.build", "game-over.build"},
    {"lava.pass.name", "lava.pass.offer.title"},
    {"lava.pass.name.relic", "lava.pass.offer.title.relic"},
    {"characters.new", "character.new"},
    {"dailycontest.collect", "weeklyrace.collect", "obstacle_arena.reward.collect", "lava.finished.claim"},
    {"dailycontest.collect", "7daysignin.signin", "DEVICE_COLLECT"},
};

/// Characters that only one of the two Chinese scripts writes, each beside its form in the other: a Simplified one in a
/// Traditional text reads as a mistake, and the other way round. Characters that both scripts keep (台, 里, 干, 只...)
/// are not here.
constexpr std::u32string_view SimplifiedOnly =
    U"这们个时间钻开关门长马东车书买卖读写说话语请让认识过还进远运连选发变应该实现点从为与战场级奖励币务领"
    U"钥锁页题颜风飞鸟鱼龙宝条块药盘尽双对获赢输戏欢乐网线红绿蓝黄图园国团岛亚历钱铁镇闪闭闯队阳险随隐难雏"
    U"电顿频颗额馆骑鲁鲨鳍鸭鹅麦齐齿兑优会伦儿兰农冈军净凤击刚别动劳单卢厉参吗员启坏坚备复头夺奋妈学宁宾寻"
    U"将尔帮库广废弃张当彻忆态总惊扫扩抢护报拟择挡损捡换携数断无旧显晋暂机杀杂权来极构标栈树样档检横欧毕气"
    U"汤没泽洁济浆测湾满滩灯灵热烫爱独猎玛环画疗盖盗监码确碍礼离种积称稳竞笔简类纪约纳纸练绅组终经结给络绍"
    U"继续维缅缉罗职联聪脑脚脱艺节苏莱萨虽补装观规视觉计训记许设证评诉试诺课谁谢贝账货购贴费赚赛跃转轮载边"
    U"达遗邮释阵际陆韦韩顶项须顾饭驾验鲜鸡丢乌伤亲觅众兴处压厅厂县叙叹卫归岁庙异帅师带帐贵质宫庆灭灾烟爷牺"
    U"状犹狮猪琼瓒产亩皱盐矿砖秃稣穷窝竖签纤纹织绕绘绝统绩绪绳缓编缘缩罚习翘聂肠肤肿胆胶脸舰艰荣莲营萝虾蚁"
    U"蛮衔袭见览讨讯讲论访词译详误谈谱贡败贫贸贺资赏赶趋践踪轨软轻较辆辉辑迈违钓钟钢钩铃铜银链错锅键闹闻阶"
    U"阴陈隶雾静韵顺预飘饮饼馈驱驶骗鸣";
constexpr std::u32string_view TraditionalOnly =
    U"這們個時間鑽開關門長馬東車書買賣讀寫說話語請讓認識過還進遠運連選發變應該實現點從為與戰場級獎勵幣務領"
    U"鑰鎖頁題顏風飛鳥魚龍寶條塊藥盤盡雙對獲贏輸戲歡樂網線紅綠藍黃圖園國團島亞歷錢鐵鎮閃閉闖隊陽險隨隱難雛"
    U"電頓頻顆額館騎魯鯊鰭鴨鵝麥齊齒兌優會倫兒蘭農岡軍淨鳳擊剛別動勞單盧厲參嗎員啟壞堅備復頭奪奮媽學寧賓尋"
    U"將爾幫庫廣廢棄張當徹憶態總驚掃擴搶護報擬擇擋損撿換攜數斷無舊顯晉暫機殺雜權來極構標棧樹樣檔檢橫歐畢氣"
    U"湯沒澤潔濟漿測灣滿灘燈靈熱燙愛獨獵瑪環畫療蓋盜監碼確礙禮離種積稱穩競筆簡類紀約納紙練紳組終經結給絡紹"
    U"繼續維緬緝羅職聯聰腦腳脫藝節蘇萊薩雖補裝觀規視覺計訓記許設證評訴試諾課誰謝貝賬貨購貼費賺賽躍轉輪載邊"
    U"達遺郵釋陣際陸韋韓頂項須顧飯駕驗鮮雞丟烏傷親覓眾興處壓廳廠縣敘嘆衛歸歲廟異帥師帶帳貴質宮慶滅災煙爺犧"
    U"狀猶獅豬瓊瓚產畝皺鹽礦磚禿穌窮窩豎簽纖紋織繞繪絕統績緒繩緩編緣縮罰習翹聶腸膚腫膽膠臉艦艱榮蓮營蘿蝦蟻"
    U"蠻銜襲見覽討訊講論訪詞譯詳誤談譜貢敗貧貿賀資賞趕趨踐蹤軌軟輕較輛輝輯邁違釣鐘鋼鉤鈴銅銀鏈錯鍋鍵鬧聞階"
    U"陰陳隸霧靜韻順預飄飲餅饋驅駛騙鳴";

static_assert(SimplifiedOnly.size() == TraditionalOnly.size());

/// The languages of other scripts than the Latin one, and the Latin words that their texts keep: names, the laws'
/// names, and the few English words that the language's games show as they stand. Any other is English left.
constexpr std::string_view OtherScripts[] = {"ru", "ko", "ja", "zh", "zh-hant", "ar"};

struct KeptLatin {
    std::string_view Language;
    std::string_view Word;
};

constexpr KeptLatin KeptLatinWords[] = {
    {"", "Brisklane"}, {"", "Korvalen"}, {"", "COPPA"},       {"", "ePrivacy"}, {"", "VIP"},
    {"", "MB"},        {"", "help"},     {"ja", "NEW"},       {"ja", "MAX"},    {"ja", "OK"},
    {"ja", "GO"},      {"zh", "BOSS"},   {"zh-hant", "BOSS"},
};

void Report(Mistakes& mistakes, const PlacedText& text, std::string_view problem) {
    mistakes.push_back(fmt::format("{}: '{}' {}", text.Where, text.Key, problem));
}

const PlacedText* Find(std::span<const PlacedText> texts, std::string_view key) {
    const auto found = std::ranges::find(texts, key, &PlacedText::Key);
    return found == texts.end() ? nullptr : &*found;
}

/// The text with each no-break space read as a space, as a reader reads it.
std::string Spaced(std::string text) {
    constexpr std::string_view NoBreakSpace = "\u00A0";
    for (size_t at = text.find(NoBreakSpace); at != std::string::npos; at = text.find(NoBreakSpace, at))
        text.replace(at, NoBreakSpace.size(), " ");
    return text;
}

void CheckForms(std::string_view language, std::span<const PlacedText> texts, Mistakes& mistakes) {
    for (const auto& [formLanguage, key, form, why] : UnwantedForms) {
        if (formLanguage != language) continue;
        for (const PlacedText& text : texts) {
            if ((key.empty() || text.Key == key) && Spaced(text.Text).find(form) != std::string::npos)
                Report(mistakes, text, fmt::format("holds \"{}\": {}", form, why));
        }
    }
    for (const auto& [wordLanguage, key, word] : WantedWords) {
        const PlacedText* text = wordLanguage == language ? Find(texts, key) : nullptr;
        // A word that holds a no-break space asks for one; any other reads the same with either space.
        const bool held =
            text && (text->Text.find(word) != std::string::npos ||
                     (Spaced(std::string(word)) == word && Spaced(text->Text).find(word) != std::string::npos));
        if (text && !held) Report(mistakes, *text, fmt::format("lacks \"{}\"", word));
    }
}

void CheckAlike(std::span<const PlacedText> texts, Mistakes& mistakes) {
    for (const auto& keys : Alike) {
        const PlacedText* first = nullptr;
        for (const std::string_view key : keys) {
            const PlacedText* text = key.empty() ? nullptr : Find(texts, key);
            if (!text) continue;
            if (!first) {
                first = text;
            } else if (text->Text != first->Text) {
                Report(mistakes, *text, fmt::format("reads otherwise than the same button at {}", first->Where));
            }
        }
    }
}

void CheckChineseScript(std::string_view language, const PlacedText& text, Mistakes& mistakes) {
    const bool isTraditional = language == "zh-hant";
    const std::u32string_view wrong = isTraditional ? SimplifiedOnly : TraditionalOnly;
    const std::u32string_view right = isTraditional ? TraditionalOnly : SimplifiedOnly;
    for (const char32_t character : Engine::ToUtf32(text.Text)) {
        const size_t at = wrong.find(character);
        if (at == wrong.npos) continue;
        Report(mistakes, text,
               fmt::format("writes {} where {} Chinese writes {}", Engine::ToUtf8(wrong.substr(at, 1)),
                           isTraditional ? "Traditional" : "Simplified", Engine::ToUtf8(right.substr(at, 1))));
    }
}

// Only whole words of two letters or more: a unit such as "K" stands alone.
void CheckLatinLeft(std::string_view language, const PlacedText& text, Mistakes& mistakes) {
    static const std::regex Markup("<[^<>]*>|\\{[^}]*\\}|\\[[0-9]+\\]");
    static const std::regex Word("[A-Za-z]{2,}");
    const std::string shown = std::regex_replace(text.Text, Markup, " ");
    for (auto word = std::sregex_iterator(shown.begin(), shown.end(), Word); word != std::sregex_iterator(); ++word) {
        const std::string found = word->str();
        const bool isKept = std::ranges::any_of(KeptLatinWords, [&](const KeptLatin& kept) {
            return (kept.Language.empty() || kept.Language == language) && kept.Word == found;
        });
        if (!isKept) Report(mistakes, text, fmt::format("keeps the English \"{}\"", found));
    }
}

// Korean writes a particle by the sound before it: 을, 이, 은, 과 and 으로 after a final consonant, 를, 가, 는, 와 and
// 로 after a vowel, and 로 after ㄹ too. The runners' names are where a text can go wrong, since they are no words.
constexpr std::string_view RunnerNameKeys[] = {"customization.orrin", "customization.lumi",  "customization.bodo",
                                               "customization.pip",   "customization.ferro", "customization.nell"};

struct Particle {
    std::u32string_view AfterConsonant;
    std::u32string_view AfterVowel;
};

constexpr Particle KoreanParticles[] = {
    {U"으로", U"로"}, {U"을", U"를"}, {U"이", U"가"}, {U"은", U"는"}, {U"과", U"와"}};

void CheckKoreanParticles(std::span<const PlacedText> texts, Mistakes& mistakes) {
    for (const std::string_view key : RunnerNameKeys) {
        const PlacedText* name = Find(texts, key);
        const std::u32string spoken = name ? Engine::ToUtf32(name->Text) : U"";
        const char32_t last = spoken.empty() ? 0 : spoken.back();
        if (last < U'가' || last > U'힣') continue;
        const int final = static_cast<int>(last - U'가') % 28;
        for (const PlacedText& text : texts) {
            const std::u32string letters = Engine::ToUtf32(text.Text);
            for (size_t at = letters.find(spoken); at != letters.npos; at = letters.find(spoken, at + 1)) {
                const std::u32string_view after = std::u32string_view(letters).substr(at + spoken.size());
                for (const auto& [afterConsonant, afterVowel] : KoreanParticles) {
                    // ㄹ takes 로 as a vowel does.
                    const bool takesConsonantForm = final != 0 && !(afterVowel == U"로" && final == 8);
                    const std::u32string_view wrong = takesConsonantForm ? afterVowel : afterConsonant;
                    if (!after.starts_with(wrong)) continue;
                    if (wrong == U"로" && after.starts_with(U"으로")) continue;
                    Report(mistakes, text,
                           fmt::format("writes {} after {}: it takes {}", Engine::ToUtf8(wrong), name->Text,
                                       Engine::ToUtf8(takesConsonantForm ? afterConsonant : afterVowel)));
                    break;
                }
            }
        }
    }
}

bool IsNoBreakSpace(char32_t character) {
    return character == U'\u00A0' || character == U'\u202F';
}

// A plain space lets the mark start a line of its own; a mark with no space at all reads as English.
void CheckFrenchSpaces(const PlacedText& text, Mistakes& mistakes) {
    constexpr std::u32string_view Tall = U"!?;:»";
    const std::u32string letters = Engine::ToUtf32(text.Text);
    for (size_t at = 1; at < letters.size(); ++at) {
        const char32_t mark = letters[at], before = letters[at - 1];
        // A time between digits or values takes no space: "12:30", "{0}:{1}".
        const bool isTime = mark == U':' && ((before >= U'0' && before <= U'9') || before == U'}');
        if (Tall.find(mark) != Tall.npos && !isTime && !IsNoBreakSpace(before) && Tall.find(before) == Tall.npos)
            Report(mistakes, text, "has no no-break space before " + Engine::ToUtf8(letters.substr(at - 1, 2)));
        if (before == U'«' && !IsNoBreakSpace(mark)) Report(mistakes, text, "has no no-break space after «");
    }
}

/// A language that writes spaces between the syllables of a word (Vietnamese) keeps a list of the words that its texts
/// use, which joins the syllables of each as the texts are loaded, so that no line breaks inside one and leaves a
/// syllable that reads as another word ("đội / ngũ", "to wear / five"). A syllable that no listed word holds is a word
/// that the list has still to learn, of one syllable or of several; a no-break space written between two syllables
/// joins by hand what the list joins.
void CheckListedWords(const Enterprise::WordList& list, const PlacedText& text, Mistakes& mistakes) {
    for (const Enterprise::ListedWord& word : Enterprise::WordLists::WordsOf(list, text.Text)) {
        if (!word.IsListed)
            Report(mistakes, text,
                   fmt::format("holds \"{}\", which its language's word list (Words.words) lacks: list the word that "
                               "it belongs to, or it alone",
                               word.Text));
        if (word.IsJoinedByHand)
            Report(mistakes, text,
                   fmt::format("joins \"{}\" by a no-break space: the word list keeps its words whole", word.Text));
    }
}

// A figure and its percent sign stand on one line: where the language puts a space between them, it is a no-break one.
void CheckPercentSpaces(const PlacedText& text, Mistakes& mistakes) {
    static const std::regex Split(R"([0-9}] %)");
    if (std::regex_search(text.Text, Split)) Report(mistakes, text, "has a plain space between a figure and %");
}

// A line that reads from the right draws the signs between one of its words and a Latin word after the Latin one: an
// option written "مع --help" shows "help--". After a Latin word ("Brisklane --help") they stay where they are written.
void CheckSignsBeforeLatin(const PlacedText& text, Mistakes& mistakes) {
    constexpr std::u32string_view Signs = U"-+#@/";
    const std::u32string letters = Engine::ToUtf32(text.Text);
    for (size_t at = 0; at < letters.size(); ++at) {
        if (Signs.find(letters[at]) == Signs.npos || (at > 0 && Signs.find(letters[at - 1]) != Signs.npos)) continue;
        size_t before = at;
        while (before > 0 && u_isUWhiteSpace(static_cast<UChar32>(letters[before - 1]))) --before;
        size_t after = at;
        while (after < letters.size() && Signs.find(letters[after]) != Signs.npos) ++after;
        const bool afterArabic =
            before > 0 && before < at && letters[before - 1] >= U'\u0600' && letters[before - 1] <= U'\u06FF';
        const bool latin =
            after < letters.size() && letters[after] < 0x80 && u_isalpha(static_cast<UChar32>(letters[after]));
        if (afterArabic && latin)
            Report(mistakes, text,
                   "puts a sign before a Latin word after an Arabic one: the line draws it after the Latin word");
    }
}

void CheckEveryLanguage(Mistakes& mistakes) {
    for (const std::string_view language : SupportedLanguageCodes) {
        const std::vector<PlacedText> texts = Enterprise::TextFiles::PlacedTextsOf(language);
        std::ranges::move(MistakesIn(language, texts), std::back_inserter(mistakes));
    }
}

const Engine::ContentRule Rule(&CheckEveryLanguage);

} // namespace

Mistakes MistakesIn(std::string_view language, std::span<const PlacedText> texts) {
    Mistakes mistakes;
    CheckForms(language, texts, mistakes);
    CheckAlike(texts, mistakes);
    if (language == "ko") CheckKoreanParticles(texts, mistakes);
    const Enterprise::WordList* words = Enterprise::WordLists::Of(language);
    for (const PlacedText& text : texts) {
        CheckPercentSpaces(text, mistakes);
        if (language == "fr") CheckFrenchSpaces(text, mistakes);
        if (words) CheckListedWords(*words, text, mistakes);
        if (language == "ar") CheckSignsBeforeLatin(text, mistakes);
        if (language == "zh" || language == "zh-hant") CheckChineseScript(language, text, mistakes);
        if (std::ranges::find(OtherScripts, language) != std::end(OtherScripts))
            CheckLatinLeft(language, text, mistakes);
    }
    return mistakes;
}

} // namespace Korvalen::Brisklane::Wording
