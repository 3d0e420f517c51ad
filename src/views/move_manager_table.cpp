// MoveManager's field and handler tables: the names the scene binds, the
// scripted host reads and delayed calls schedule.
//
// The hotspots, the open controls, the lock chains and the numbered steps of
// the sequences are named by their tables, so their handlers are made from
// the rows rather than listed one by one.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "views/fade_sequence.h"
#include "views/hotspot_table.h"
#include "views/lock_table.h"
#include "views/move_manager.h"

namespace yashiki {

namespace {

// A numbered handler name, kept for the life of the program as the table's
// names must be.
std::string_view numbered(std::string_view prefix, int number) {
    // A deque never moves its elements when it grows at the end, so views returned by earlier
    // calls stay valid. In a vector, growth would relocate the strings and leave those views
    // dangling. Each call adds a string even if the same name was made before: numbered("MOVE_",
    // 3) stores a fresh "MOVE_3" every time. That costs little here, since the callers run once,
    // while the handler table is built.
    static std::deque<std::string> names;
    return names.emplace_back(std::string(prefix) + std::to_string(number));
}

// Runs add<I>() for I = 0 ... N-1.
template <std::size_t N, class Add>
void for_each_index(Add&& add) {
    // The index reaches add as a template argument, not as a function argument, because the
    // callers use it where a constant is required, as in &M::OpenLock<I>. The comma fold runs the
    // calls in ascending order and does nothing when N is 0. The word "template" is needed because
    // the type of add depends on a template parameter.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (add.template operator()<I>(), ...);
    }
    (std::make_index_sequence<N>{});
}

}  // namespace

// All three statics are built on the first call and last until the program ends, so every caller
// gets a reference to the same description. Their order matters: the type is constructed from the
// two tables and must follow them.
const ComponentType& MoveManager::type_info() {
    using M = MoveManager;
    // A plain array is enough here because each row is written out. The handlers need a vector,
    // since most of their kinds are generated from other tables.
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(M, Menu_Go),
        YASHIKI_FIELD(M, KouryakuCheck_Go),
        YASHIKI_FIELD(M, Kouryaku_Go),
        YASHIKI_FIELD(M, BGMON_Go),
        YASHIKI_FIELD(M, BGMOFF_Go),
        YASHIKI_FIELD(M, KouryakuPageButton1_Go),
        YASHIKI_FIELD(M, KouryakuPageButton2_Go),
        YASHIKI_FIELD(M, Kouryaku_Sp),
        YASHIKI_FIELD(M, BGMOFF_In),
        YASHIKI_FIELD(M, Kouryaku_In),
        YASHIKI_FIELD(M, KouryakuPage_In),
        YASHIKI_FIELD(M, t1open),
        YASHIKI_FIELD(M, t2open),
        YASHIKI_FIELD(M, t3open),
        YASHIKI_FIELD(M, t4open),
        YASHIKI_FIELD(M, t5open),
        YASHIKI_FIELD(M, t6open),
        YASHIKI_FIELD(M, t7open),
        YASHIKI_FIELD(M, t8open),
        YASHIKI_FIELD(M, t9open),
        YASHIKI_FIELD(M, t10open),
        YASHIKI_FIELD(M, t11open),
        YASHIKI_FIELD(M, t12open),
        YASHIKI_FIELD(M, t13open),
        YASHIKI_FIELD(M, t14open),
        YASHIKI_FIELD(M, t15open),
        YASHIKI_FIELD(M, t16open),
        YASHIKI_FIELD(M, t17open),
        YASHIKI_FIELD(M, t18open),
        YASHIKI_FIELD(M, t19open),
        YASHIKI_FIELD(M, t20open),
        YASHIKI_FIELD(M, t21open),
        YASHIKI_FIELD(M, t22open),
        YASHIKI_FIELD(M, t23open),
        YASHIKI_FIELD(M, t24open),
        YASHIKI_FIELD(M, t25open),
        YASHIKI_FIELD(M, kakure_In),
        YASHIKI_FIELD(M, sakura_In),
        YASHIKI_FIELD(M, NoBack_In),
        YASHIKI_FIELD(M, NoBack2_In),
        YASHIKI_FIELD(M, Back2_In),
        YASHIKI_FIELD(M, audioSource),
        YASHIKI_FIELD(M, Sakurabgm),
        YASHIKI_FIELD(M, door),
        YASHIKI_FIELD(M, wallNo),
        YASHIKI_FIELD(M, move),
        YASHIKI_FIELD(M, LeftRightBack),
        YASHIKI_FIELD(M, conect2),
        YASHIKI_FIELD(M, conect3),
        YASHIKI_FIELD(M, Clear_fadeout),
        YASHIKI_FIELD(M, Clear_fadein),
        YASHIKI_FIELD(M, BGM),
        YASHIKI_FIELD(M, BGM3),
        YASHIKI_FIELD(M, Title_Clear),
        YASHIKI_FIELD(M, OPENURL_Gamen),
        YASHIKI_FIELD(M, Congratulation),
        YASHIKI_FIELD(M, DoorMove_Go),
        YASHIKI_FIELD(M, No_Back),
        YASHIKI_FIELD(M, Fade_Go),
        YASHIKI_FIELD(M, Fade2_Go),
        YASHIKI_FIELD(M, Book1_Go),
        YASHIKI_FIELD(M, PYuki_Go),
        YASHIKI_FIELD(M, PSakura_Go),
        YASHIKI_FIELD(M, PMizu_Go),
        YASHIKI_FIELD(M, PYuge_Go),
        YASHIKI_FIELD(M, PKira_Go),
        YASHIKI_FIELD(M, SakuraE_Go),
        YASHIKI_FIELD(M, SakazukiSakura_Go),
        YASHIKI_FIELD(M, Sakura_Go),
        YASHIKI_FIELD(M, YukutiMove_Go),
        YASHIKI_FIELD(M, YukutiMizunasi_Go),
        YASHIKI_FIELD(M, Tyotin_Go),
        YASHIKI_FIELD(M, Tobira_Go),
        YASHIKI_FIELD(M, DoorMove_Sp),
        YASHIKI_FIELD(M, Fade_Sp),
        YASHIKI_FIELD(M, Fade2_Sp),
        YASHIKI_FIELD(M, Book1_Sp),
        YASHIKI_FIELD(M, unlock),
        YASHIKI_FIELD(M, open),
        YASHIKI_FIELD(M, lastunlock),
        YASHIKI_FIELD(M, book_Oto),
        YASHIKI_FIELD(M, Gi_Oto),
        YASHIKI_FIELD(M, Ki_Oto),
        YASHIKI_FIELD(M, tana_Oto),
        YASHIKI_FIELD(M, sakura_Oto),
        YASHIKI_FIELD(M, Sraido_Oto),
        YASHIKI_FIELD(M, kisimi_Oto),
        YASHIKI_FIELD(M, isi_Oto),
        YASHIKI_FIELD(M, doke_Oto),
        YASHIKI_FIELD(M, Kami_Oto),
        YASHIKI_FIELD(M, Kan_Oto),
    };
    // The lambda is called on the spot, so the vector can be filled step by step and still be
    // const afterwards. Later code can rely on the entries staying where they are, as nothing is
    // added once this initialiser returns.
    static const std::vector<HandlerDesc> handlers = [] {
        // Handlers with a method of their own come first. A method that is made from a table row
        // or a step number belongs in the loops below instead; listing it here too would give the
        // table two entries of one name.
        std::vector<HandlerDesc> h = {
            YASHIKI_HANDLER(M, PushButtonBack),
            YASHIKI_HANDLER(M, PushButtonRight),
            YASHIKI_HANDLER(M, PushButtonLeft),
            YASHIKI_HANDLER(M, AAABack2),
            YASHIKI_HANDLER(M, All),
            YASHIKI_HANDLER(M, Display),
            YASHIKI_HANDLER(M, YUKUTI_1),
            YASHIKI_HANDLER(M, YUKUTI_2),
            YASHIKI_HANDLER(M, Kagiopen),
            YASHIKI_HANDLER(M, AAPush_Book1_1),
            YASHIKI_HANDLER(M, AAPush_Book1_2),
            YASHIKI_HANDLER(M, AAAFADE_0),
            YASHIKI_HANDLER(M, AAAFADE2_0),
            YASHIKI_HANDLER(M, SAKURA1),
            YASHIKI_HANDLER(M, AButton_Move),
            YASHIKI_HANDLER(M, AAAAMenu_open),
            YASHIKI_HANDLER(M, AAAAMenu_close),
            YASHIKI_HANDLER(M, AAAABGM_ONOFF),
            YASHIKI_HANDLER(M, AAAAKouryaku_Check),
            YASHIKI_HANDLER(M, AAAAKouryaku_Miru),
            YASHIKI_HANDLER(M, AAAAKouryaku_Minai),
            YASHIKI_HANDLER(M, AAAAKouryaku_Open),
            YASHIKI_HANDLER(M, AAAAKouryaku_Close),
            YASHIKI_HANDLER(M, AAAAKouryakuPage1),
            YASHIKI_HANDLER(M, AAAAKouryakuPage2),
            YASHIKI_HANDLER(M, KOURYAKU),
            YASHIKI_HANDLER(M, AAApushButton_Door),
            YASHIKI_HANDLER(M, AAPush_Review),
            YASHIKI_HANDLER(M, AAPush_Another),
            YASHIKI_HANDLER(M, CLEAR_Display),
            YASHIKI_HANDLER(M, congratulation),
            YASHIKI_HANDLER(M, OPENURL),
        };
        // This goes over distinct handlers, not over hotspot rows. The row number in
        // kHotspotFirstRows[I] supplies both the template argument and the registered name; taking
        // them from different rows would make a control run another hotspot's action.
        for_each_index<kHotspotHandlers>([&]<std::size_t I>() {
            constexpr std::size_t first = kHotspotFirstRows[I];
            h.push_back(make_handler<&M::Hotspot<first>>(kHotspotRows[first].handler));
        });
        // The method is chosen by the row's index, but the name carries the lock number stored in
        // that row. If row 0 held lock 7, OpenLock<0> would be registered under the prefix
        // followed by 7. Reordering the rows therefore keeps the names that scenes bind.
        for_each_index<kLocks.size()>([&]<std::size_t I>() {
            h.push_back(
                make_handler<&M::OpenLock<I>>(numbered(kOpenControlPrefix, kLocks[I].lock)));
        });
        // Each chain row yields two handlers, one for each half. Their names stand complete in the
        // table, so they need no storage from numbered().
        for_each_index<kLockChains.size()>([&]<std::size_t I>() {
            h.push_back(make_handler<&M::ChainFirst<I>>(kLockChains[I].first));
            h.push_back(make_handler<&M::ChainSecond<I>>(kLockChains[I].second));
        });
        // Indices start at 0 but the generated steps start at 1, hence the + 1: I = 0 registers
        // FadeStep<1> and Fade2Step<1>, and the last index registers step kFadeLastStep. Both
        // fades share that limit, so changing it lengthens or shortens the two together.
        for_each_index<kFadeLastStep>([&]<std::size_t I>() {
            constexpr int step = static_cast<int>(I) + 1;
            h.push_back(make_handler<&M::FadeStep<step>>(numbered(kFade.prefix, step)));
            h.push_back(make_handler<&M::Fade2Step<step>>(numbered(kFade2.prefix, step)));
        });
        // Registers MOVE_1 up to and including the step numbered kMoveLastStep. A step beyond that
        // limit has no entry here, so it could not be found under its name.
        for_each_index<kMoveLastStep>([&]<std::size_t I>() {
            constexpr int step = static_cast<int>(I) + 1;
            h.push_back(make_handler<&M::MoveStep<step>>(numbered("MOVE_", step)));
        });
        return h;
    }();
    // Holds the factory for new instances beside the two tables, which must already be complete at
    // this point.
    static const ComponentType type{"MoveManager", &create_component<MoveManager>, fields,
                                    handlers};
    return type;
}

}  // namespace yashiki
