#pragma once
// The country channels a chat language button may carry: "EN" and the 227 known country codes.
#include <string>
#include <string_view>

class SelectLanguage {
public:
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
