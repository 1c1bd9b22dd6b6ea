#pragma once
// The country channel window: one flag per known country code not already a button of the chat, the
// stored extra codes and the player's location left out; the confirm button stores the picked code for
// the opener's key and as the chat language. The pick is kept between openings.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class SelectLanguage;

class FlagIconItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "FlagIconItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> label;
    engine::Ref<engine::GameObject> selectFrame;
    engine::Ref<SelectLanguage> parent;
    std::string lang;

    void Init(SelectLanguage* window, const std::string& code);
    void SetSelect(bool select);
    bool IsSelected() const;
    const std::string& GetLang() const { return lang; }
    void OnClick_Select();

    static void RegisterTemplate();
};

class SelectLanguage : public engine::Behaviour, public iWindowShow<const std::string&> {
public:
    static constexpr float ROWS_DELAY = 0.1f;

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info, buttonLabel;
    engine::Ref<widgets::Button> button;
    std::string selectedLang;  // kept between openings
    std::vector<std::string> flags;
    std::vector<engine::Ref<FlagIconItem>> flagList;
    std::string key;

    void Show(const std::string& openerKey) override;
    void AddItem();
    void ResetView();
    void SetSelectedLang(const std::string& lang);
    const std::string& GetSelectedLang() const { return selectedLang; }
    void OnClick_SettingLanguage();

    static void RegisterTemplate();  // the window "Prefabs/MessageBox/SelectLanguage" and its flag

    // Lower case, in the window's order; "cn", "de", "jp" and "kr" appear twice.
    static constexpr std::string_view FLAGS =
        "kr,jp,cn,de,ru,br,pl,es,fr,it,in,th,dk,se,no,nl,vn,tr,ad,ae,af,ag,ai,al,am,an,ao,aq,ar,as,at,au,aw,az,ba,bb,"
        "bd,be,bf,bg,bh,bi,bj,bm,bn,bo,bs,bt,bw,by,bz,ca,cd,cf,cg,ch,ci,ck,cl,cm,cn,co,cr,cu,cv,cy,cz,de,dj,dm,do,dz,"
        "ec,ee,eg,eh,er,et,fi,fj,fm,fo,ga,gb,gd,ge,gg,gh,gi,gl,gm,gn,gp,gq,gr,gt,gu,gw,gy,hk,hn,hr,ht,hu,id,ie,il,im,"
        "iq,ir,is,je,jm,jo,jp,ke,kg,kh,ki,km,kn,kp,kr,kw,ky,kz,la,lb,lc,li,lk,lr,ls,lt,lu,lv,ly,ma,mc,md,me,mg,mh,mk,"
        "ml,mm,mn,mo,mq,mr,ms,mt,mu,mv,mw,mx,my,mz,na,nc,ne,ng,ni,np,nr,nz,om,pa,pe,pf,pg,ph,pk,pr,ps,pt,pw,py,qa,re,"
        "ro,rs,rw,sa,sb,sc,sd,sg,si,sk,sl,sm,sn,so,sr,st,sv,sy,sz,tc,td,tg,tj,tl,tm,tn,to,tt,tv,tw,tz,ua,ug,us,uy,uz,"
        "va,vc,ve,vg,vi,vu,ws,ye,za,zm,zw";

    // "EN", or a code that is one of FLAGS (any case).
    static bool IsInLanguage(std::string_view lang);
    static std::string ToUpper(std::string_view text);  // ASCII letters only
    static std::string ToLower(std::string_view text);
};
