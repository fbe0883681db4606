#!/usr/bin/env python3
# Writes content/scenes/Menu.json, the main menu scene: edit the menu here and run
# `python3 tools/menu/menu_scene.py` from the top of the tree; the scene file is its output.
import json, os
ROJO=[0.75,0.05,0.05,1]; GRIS=[0.25,0.25,0.25,1]; BLANCO=[1,1,1,1]; OSCURO=[0.06,0.05,0.05,0.92]
DIFS=["Extremo","Dificil","Normal","Facil","Fantasma"]
INFO={"Extremo":"Cinco puzles. Los dos te buscan sin descanso.","Dificil":"Cuatro puzles. Te oyen desde lejos.",
      "Normal":"Tres puzles. Una casa que no perdona.","Facil":"Dos puzles. Para conocer la casa.",
      "Fantasma":"Cinco puzles. Ellos no te ven; tu tampoco a ellos."}
DESC=["Sin prisa: aprende los rincones de la casa.","Ellos caminan despacio y oyen poco.","Ellos patrullan la casa entera.",
      "Ellos corren y no olvidan un ruido.","Ellos no descansan nunca."]
NIVELES=[("PRACTICA",0),("FACIL",1),("NORMAL",2),("DIFICIL",3),("EXTREMO",4)]
NIVEL_ESPECIAL=20
# The build index of the pool level, read from the build list so that a reordering cannot break it.
INDICE_PISCINA=json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)),"..","..","content","build.json")))["scenes"].index("scenes/Piscina.json")

def rect(amin,amax,pos=(0,0),size=(0,0),pivot=(0.5,0.5)):
  return {"type":"RectTransform","fields":{"anchorMin":list(amin),"anchorMax":list(amax),"pivot":list(pivot),
          "anchoredPosition":list(pos),"sizeDelta":list(size)}}
def full(): return rect((0,0),(1,1))
def text(t,size,color=BLANCO,align="MiddleCenter"):
  return {"type":"Text","fields":{"text":t,"fontSize":size,"alignment":align,"color":color}}
def label(name,t,size,amin,amax,pos=(0,0),sz=(0,0),color=BLANCO,align="MiddleCenter"):
  return {"name":name,"components":[rect(amin,amax,pos,sz),text(t,size,color,align)]}
def bind(target,comp,op,arg=None):
  b={"target":target,"component":comp,"op":op}
  if arg is not None: b["arg"]=arg
  return b
def boton(id_,name,t,pos,size,onclick,anchor=(0.5,0.5),color=ROJO,font=30,extra=None):
  # Every menu button sounds when pointed at and when pressed.
  o={"id":id_,"name":name,"components":[rect(anchor,anchor,pos,size),{"type":"Image","fields":{"color":color}},
       {"type":"Button","fields":{"onClick":onclick}},
       {"type":"ButtonFX","fields":{"myFx":{"ref":"fx","component":"AudioSource"},"hoverFx":"boton_hover","clickFx":"boton_click"}},
       {"type":"EventTrigger","fields":{"onPointerEnter":[bind("#"+id_,"ButtonFX","HoverSound")],
                                        "onPointerDown":[bind("#"+id_,"ButtonFX","ClickSound")]}}],
     "children":[{"name":"Texto","components":[full(),dict(text(t,font),**{}) ]}]}
  o["children"][0]["components"][1]["fields"]["raycastTarget"]=False
  if extra: o["components"]+=extra
  return o
def panel(id_,name,alpha,children,active=True,color=None):
  comps=[full()]
  if color: comps.append({"type":"Image","fields":{"color":color}})
  comps.append({"type":"CanvasGroup","fields":{"alpha":alpha,"blocksRaycasts":alpha>0}})
  return {"id":id_,"name":name,"active":active,"components":comps,"children":children}

def boton_cofre(id_,name,pos,anchor):
  # No advert can be shown here: the chest opens at once, as if its video had closed.
  return boton(id_,name,"COFRE",pos,(180,56),[bind("#sistemaCofre","SC_Cofre","VideoRecompensadoCerrado",True),
                                                bind("#canvasCofre",None,"SetActive",True)],
               anchor=anchor,color=[0.55,0.4,0.05,1],font=24,
               extra=[{"type":"UI_Boton_Cofre","fields":{"cofre":{"ref":"sistemaCofre","component":"SC_Cofre"},
                 "visualizadorSkins":{"ref":"visor","component":"UI_VisualizadorSkins"},"boton":{"ref":id_,"component":"Image"}}}])

# ---------- home ----------
inicio_widgets=[
  label("Titulo","ENCIERRO",96,(0,0.62),(1,0.92),color=ROJO),
  label("Lema","No hagas ruido.",26,(0,0.55),(1,0.62),color=[0.7,0.7,0.7,1]),
  boton("botonEmpezar","Boton Empezar","EMPEZAR",(0,-10),(360,70),[bind("#menu","UI_Boton_Empezar","AbrirPanelEmpezar")]),
  boton("botonNiveles","Boton Niveles","NIVELES",(0,-95),(360,70),[bind("#niveles",None,"SetActive",True)],color=[0.35,0.05,0.05,1]),
  boton("botonAjustes","Boton Ajustes","AJUSTES",(0,-180),(360,70),[bind("#menu","UI_Boton_Ajustes","Abrir_Ajustes")],color=[0.35,0.05,0.05,1]),
  boton("botonCreditos","Boton Creditos","CREDITOS",(0,-265),(360,70),[bind("#menu","UI_Boton_Empezar","AbrirPanelCredits")],color=[0.35,0.05,0.05,1]),
  boton("botonSalir","Boton Salir","SALIR",(-90,60),(140,56),[bind("#menu","MainMenu","exitGame")],anchor=(1,0),color=GRIS,font=24),
  boton("botonPrivacidad","Boton Privacidad","PRIVACIDAD",(320,60),(200,56),[bind("#privacidad","UI_OpcionesDePrivacidad","Activar_OpcionesDePrivacidad")],
        anchor=(0,0),color=GRIS,font=24),
  boton("botonTienda","Boton Tienda","TIENDA",(-110,140),(180,56),[],anchor=(1,0),color=[0.35,0.05,0.05,1],font=24,
        extra=[{"type":"UI_Boton_Tienda","fields":{"tienda":{"ref":"tienda","component":"CanvasGroup"},
          "camaraDesactivar":{"ref":"camara","component":"Camera"},"audioMixerGroup":"audio/Menu.mixer#Musica"}}]),
  boton_cofre("botonCofre","Boton Cofre",(-110,220),(1,0)),
  {"name":"Version","components":[rect((1,1),(1,1),(-110,-30),(200,40)),dict(text("",20,[0.5,0.5,0.5,1],"MiddleRight")),{"type":"VersionGetter"}]},
]
# The comic button stays active while the comic shows (it hears the back button then): the comic
# screen hides the home panel's other widgets and covers the button with its own canvas.
inicio=panel("inicio","Panel Inicio",1,[
  {"id":"contenidoInicio","name":"Contenido","components":[full()],"children":inicio_widgets},
  boton("botonComic","Boton Comic","COMIC",(110,60),(180,56),[],anchor=(0,0),color=GRIS,font=24,
        extra=[{"type":"UI_Ver_Comic","fields":{"canvasComic":"#canvasComic","canvasMenu":"#contenidoInicio",
          "diapositivas":{"ref":"comic","component":"UI_Diapositivas"},"musicaComic":{"ref":"musicaComic","component":"AudioSource"},
          "audioMixerGroup":"audio/Menu.mixer#Musica"}}]),
])
for b in inicio_widgets:
  for bb in b.get("components",[]):
    if bb["type"]=="Button":
      for e in bb["fields"]["onClick"]:
        if e.get("component") is None and "component" in e: del e["component"]

# ---------- start: difficulties and play ----------
botones=[]; sombras=[]; infos=[]; difs=[]
for i,d in enumerate(DIFS):
  x=-440+i*220
  difs.append({"id":"dif%d"%i,"name":"Dificultad "+d,"components":[rect((0.5,0.5),(0.5,0.5),(x,70),(200,90)),
     {"type":"Image","fields":{"color":GRIS}},
     {"type":"Shadow","enabled":False,"fields":{"effectColor":[0.8,0.05,0.05,0.8],"effectDistance":[6,-6]}},
     {"type":"Button","fields":{"onClick":[bind("#seleccion","UI_Seleccion_Dificultad","Dificultad_Seleccionada",i)]}}],
     "children":[{"name":"Texto","components":[full(),dict(text(d.upper(),26,[0.05,0.05,0.05,1]))]}]})
  difs[-1]["children"][0]["components"][1]["fields"]["raycastTarget"]=False
  botones.append({"ref":"dif%d"%i,"component":"Image"})
  sombras.append({"ref":"dif%d"%i,"component":"Shadow"})
  infos.append({"ref":"info%d"%i})
informacion=[{"id":"info%d"%i,"name":"Informacion "+d,"active":False,"components":[rect((0.1,0.3),(0.9,0.42)),text(INFO[d],28,[0.85,0.85,0.85,1])]} for i,d in enumerate(DIFS)]
empezar=panel("empezar","Panel Empezar",0,[
  label("Titulo","ELIGE TU MIEDO",56,(0,0.78),(1,0.92),color=ROJO),
  {"id":"seleccion","name":"Dificultades","components":[full(),{"type":"UI_Seleccion_Dificultad","fields":{
     "botones":botones,"sombraBotones":sombras,"dificultades_Informacion":infos}}],"children":difs},
  *informacion,
  boton("botonJugar","Boton Jugar","JUGAR",(0,-220),(320,80),[bind("#menu","UI_Boton_Jugar","Boton_Jugar")],font=36),
  boton("flechaEmpezar","Flecha Cerrar","<",(80,-60),(90,70),[bind("#menu","UI_Boton_Empezar","FlechaCerrar")],anchor=(0,1),color=GRIS,font=40),
])

creditos=panel("creditos","Panel Creditos",0,[
  label("Titulo","CREDITOS",56,(0,0.78),(1,0.92),color=ROJO),
  label("Texto","Encierro\n\nUn juego del equipo de Encierro.\nHecho con Bullet, Recast/Detour, SDL2, OpenGL,\nOpenAL Soft, GLM, nlohmann-json, stb y libcurl.",28,(0.1,0.25),(0.9,0.75)),
  boton("flechaCreditos","Flecha Creditos","<",(80,-60),(90,70),[bind("#menu","UI_Boton_Empezar","CerrarPanelCredits")],anchor=(0,1),color=GRIS,font=40),
])

def calidad(id_,t,x,store):
  # Stored for every later scene and applied now, so the menu and the game agree.
  return boton(id_,"Calidad "+t,t,(x,30),(200,70),[bind("#calidad","QualitySettingsG",store),bind("#calidad","QualitySettingsG","Synchr")],
               color=[0.35,0.05,0.05,1],font=24)
ajustes={"id":"ajustes","name":"Panel Ajustes","active":False,"components":[full(),{"type":"Image","fields":{"color":OSCURO}}],
  "children":[
    label("Titulo","AJUSTES",56,(0,0.78),(1,0.92),color=ROJO),
    label("Calidad","Calidad grafica",30,(0,0.56),(1,0.64)),
    calidad("calidadMuyBaja","MUY BAJA",-440,"SuperLow"),
    calidad("calidadBaja","BAJA",-220,"Low"),
    calidad("calidadMedia","MEDIA",0,"Middle"),
    calidad("calidadAlta","ALTA",220,"High"),
    calidad("calidadUltra","ULTRA",440,"Ultra"),
    boton("cerrarAjustes","Cerrar Ajustes","CERRAR",(0,-200),(260,70),[bind("#menu","UI_Boton_Ajustes","Cerrar_Ajustes")],color=GRIS),
  ]}

# ---------- the level list ----------
paginas=[]; indicadores=[]
for i,(t,n) in enumerate(NIVELES):
  pid="pagina%d"%i
  paginas.append({"id":pid,"name":"Pagina "+t,"components":[rect((0,0.5),(0,0.5),(200+i*400,0),(340,260)),
     {"type":"Image","fields":{"color":[0.18,0.03,0.03,1]}},
     {"type":"Button","fields":{"onClick":[bind("#lista","swipe","WhichBtnClicked",{"ref":pid,"component":"Button"}),
                                            bind("#selectorNivel","LevelSelector","LevelAct",n)]}}],
     "children":[{"name":"Texto","components":[full(),dict(text(t,40))]}]})
  paginas[-1]["children"][0]["components"][1]["fields"]["raycastTarget"]=False
  indicadores.append({"name":"Indicador %d"%(i+1),"components":[rect((0.5,0.5),(0.5,0.5),(-80+i*40,0),(22,22)),
     {"type":"Image","fields":{"color":[1,1,1,0.4],"raycastTarget":False}}]})
niveles={"id":"niveles","name":"Panel Niveles","active":False,"components":[full(),{"type":"Image","fields":{"color":[0.02,0.02,0.02,1]}}],
  "children":[
    label("Titulo","NIVELES",56,(0,0.82),(1,0.94),color=ROJO),
    {"id":"vista","name":"Lista","components":[rect((0.5,0.5),(0.5,0.5),(0,60),(400,300)),{"type":"Image","fields":{"color":[0,0,0,0.01]}},
       {"type":"ScrollRect","fields":{"content":{"ref":"lista","component":"RectTransform"},"vertical":False,
        "movementType":"Clamped","horizontalScrollbar":{"ref":"barraLista","component":"Scrollbar"}}}],
     "children":[{"id":"lista","name":"Paginas","components":[rect((0,0),(0,1),(0,0),(2000,0),(0,0.5)),
        {"type":"swipe","fields":{"scrollbar":"#barraLista","imageContent":"#indicadores","scaleImages":1.15,
          "colors":[[1,1,1,0.4],[0.9,0.1,0.1,1]]}}],"children":paginas}]},
    {"id":"barraLista","name":"Barra Lista","components":[rect((0.5,0.5),(0.5,0.5),(0,-120),(400,14)),
       {"type":"Image","fields":{"color":[0.2,0.2,0.2,1]}},
       {"type":"Scrollbar","fields":{"handleRect":{"ref":"asa","component":"RectTransform"},"size":0.2}}],
     "children":[{"id":"asa","name":"Asa","components":[full(),{"type":"Image","fields":{"color":ROJO}}]}]},
    {"id":"indicadores","name":"Indicadores","components":[rect((0.5,0.5),(0.5,0.5),(0,-160),(240,30))],"children":indicadores},
    *[{"id":"desc%d"%i,"name":"Descripcion "+t,"active":i==0,"components":[rect((0.1,0.1),(0.9,0.16)),text(DESC[i],24,[0.8,0.8,0.8,1])]}
      for i,(t,n) in enumerate(NIVELES)],
    {"id":"infoNiveles","name":"Descripciones","components":[{"type":"DificInfoEvents","fields":dict(
       {"swipe":{"ref":"lista","component":"swipe"}},
       **{ev:[bind("#desc%d"%j,None,"SetActive",j==i) for j in range(5)] for i,ev in enumerate(["Pract","Easy","normal","hard","extreme"])})}]},
    {"id":"selectorNivel","name":"Selector Nivel","components":[{"type":"LevelSelector","fields":{"Swipe":{"ref":"lista","component":"swipe"}}}]},
    boton("jugarNivel","Boton Jugar Nivel","JUGAR",(0,-215),(300,70),[bind("#menu","MainMenu","startGame")],font=34),
    # The special level (20), the pool, which ends on the final escape screen: stored, then started.
    boton("nivelEspecial","Boton Nivel Especial","LA PISCINA",(-170,130),(280,64),
          [bind("#selectorNivel","LevelSelector","LevelAct",NIVEL_ESPECIAL),bind("#menuPiscina","MainMenu","startGame")],
          anchor=(1,0),color=[0.05,0.2,0.3,1],font=28),
    label("Nota","Desde la lista se juega con la dificultad elegida en EMPEZAR.",20,(0,0.02),(1,0.06),color=[0.6,0.6,0.6,1]),
    boton("cerrarNiveles","Cerrar Niveles","<",(80,-60),(90,70),[bind("#niveles",None,"SetActive",False)],anchor=(0,1),color=GRIS,font=40),
  ]}
for b in niveles["children"]:
  for bb in b.get("components",[]):
    if bb["type"]=="Button":
      for e in bb["fields"]["onClick"]:
        if e.get("component") is None and "component" in e: del e["component"]

privacidad={"id":"panelPrivacidad","name":"Panel Privacidad","active":False,"components":[full(),{"type":"Image","fields":{"color":OSCURO}}],
  "children":[
    label("Titulo","PRIVACIDAD",56,(0,0.78),(1,0.92),color=ROJO),
    label("Texto","¿Aceptas anuncios personalizados?\nPuedes cambiar tu respuesta cuando quieras.",28,(0.1,0.5),(0.9,0.72)),
    boton("aceptar","Boton Aceptar","ACEPTAR",(-170,-40),(280,76),[bind("#privacidad","UI_OpcionesDePrivacidad","Boton_Aceptar")]),
    boton("rechazar","Boton Rechazar","RECHAZAR",(170,-40),(280,76),[bind("#privacidad","UI_OpcionesDePrivacidad","Boton_Rechazar")],color=GRIS),
    boton("politica","Boton Politica","POLITICA DE PRIVACIDAD",(0,-160),(460,64),[bind("#privacidad","UI_Politica_De_Privacidad","Abrir_Politica_De_Privacidad")],
          color=[0.35,0.05,0.05,1],font=24),
    boton("cerrarPrivacidad","Cerrar Privacidad","<",(80,-60),(90,70),[bind("#privacidad","UI_OpcionesDePrivacidad","Desactivar_OpcionesDePrivacidad")],anchor=(0,1),color=GRIS,font=40),
  ]}

COMIC=["Una noche de lluvia. La puerta se cerro sola.","Alguien camina en el piso de arriba.","No estoy solo en esta casa.",
       "Las salidas estan cerradas. Hay que encontrar la forma.","No hagas ruido."]
SLIDE_COL=[[0.25,0.05,0.05,1],[0.12,0.1,0.16,1],[0.18,0.16,0.1,1],[0.08,0.14,0.1,1],[0.3,0.02,0.02,1]]
slides=[]
for i,t in enumerate(COMIC):
  # Each slide is a caption card: white text that the show fades in and out over the black page.
  slides.append({"id":"slide%d"%i,"name":"Diapositiva %d"%(i+1),"components":[rect((0.08,0.2),(0.92,0.8)),
    dict(text(t,44,[1,1,1,0]))]})
canvasComic={"id":"canvasComic","name":"Canvas Comic","active":False,"components":[{"type":"RectTransform"},{"type":"Canvas","fields":{
  "sortingOrder":5,"scaleMode":"ScaleWithScreenSize","referenceResolution":[1280,720],"matchWidthOrHeight":0.5}}],
  "children":[{"name":"Fondo","components":[full(),{"type":"Image","fields":{"color":[0,0,0,1]}}]},*slides,
    label("Ayuda","Toca para seguir",20,(0,0),(1,0.05),color=[0.5,0.5,0.5,1])]}

KINDS=["Gorro","Arma","Puerta","Muñeco","PantallaCine","Dron"]
KIND_LABEL={"Gorro":"GORROS","Arma":"ESCOPETAS","Puerta":"PUERTAS","Muñeco":"MUÑECOS","PantallaCine":"PANTALLAS","Dron":"DRONES"}
def seccion(id_,name,kinds,active):
  filas=[]
  for r,k in enumerate(kinds):
    y=120-r*150
    filas.append(label("Titulo "+k,KIND_LABEL[k],24,(0.5,0.5),(0.5,0.5),(0,y+62),(600,30),color=[0.75,0.75,0.75,1]))
    for i in range(10):
      filas.append({"template":"templates/CasillaSkin","name":"Casilla %s %d"%(k,i),"overrides":[
        {"component":"RectTransform","fields":{"anchoredPosition":[-405+i*90,y]}},
        {"component":"Image","fields":{"sprite":"skins/%s_%d"%(k,i)}},
        {"component":"UI_Skin","fields":{"tipoSkin":k,"skinIndex":i}}]})
  return {"id":id_,"name":name,"active":active,"components":[full()],"children":filas}
def pestana(id_,t,x,esta,otra,defecto):
  otro="pestanaCasa" if id_=="pestanaObjetos" else "pestanaObjetos"
  return {"id":id_,"name":"Pestana "+t,"components":[rect((0.5,1),(0.5,1),(x,-130),(240,56)),
    {"type":"Image","fields":{"color":[1,1,1,1]}},
    {"type":"UI_Boton_Dentro_Tienda","fields":{"estaSeccion":"#"+esta,"otraSeccion":"#"+otra,"seleccionadoPorDefecto":defecto,
      "coloresBotonEstaSeccion":[{"ref":id_,"component":"Image"}],"coloresBotonOtraSeccion":[{"ref":otro,"component":"Image"}],
      "colorDeseleccionado":[0.35,0.35,0.35,1],"seleccionar_1":{"ref":"fx","component":"AudioSource"}}}],
    "children":[{"name":"Texto","components":[full(),dict(text(t,26,[0.05,0.05,0.05,1]),**{})]}]}
tienda={"id":"tienda","name":"Panel Tienda","components":[full(),{"type":"Image","fields":{"color":[0.04,0.03,0.03,1]}},
    {"type":"CanvasGroup","fields":{"alpha":0,"blocksRaycasts":False}}],
  "children":[
    label("Titulo","TIENDA",52,(0,0.86),(1,0.97),color=ROJO),
    pestana("pestanaObjetos","OBJETOS",-130,"seccionObjetos","seccionCasa",True),
    pestana("pestanaCasa","CASA",130,"seccionCasa","seccionObjetos",False),
    # Both sections are written active so that every tile reads the store; the default tab hides one.
    seccion("seccionObjetos","Seccion Objetos",KINDS[:3],True),
    seccion("seccionCasa","Seccion Casa",KINDS[3:],True),
    boton_cofre("botonCofreTienda","Boton Cofre Tienda",(-110,60),(1,0)),
    boton("cerrarTienda","Cerrar Tienda","<",(80,-60),(90,70),[bind("#botonTienda","UI_Boton_Tienda","CerrarTienda")],anchor=(0,1),color=GRIS,font=40),
  ]}
for t in tienda["children"][1:3]: t["children"][0]["components"][1]["fields"]["raycastTarget"]=False

estrellas=[{"id":"estrella%d"%i,"name":"Estrella %d"%(i+1),"components":[rect((0.5,0.5),(0.5,0.5),(-80+i*40,0),(30,30)),
   {"type":"Image","fields":{"color":[0.95,0.75,0.1,1],"raycastTarget":False}}]} for i in range(5)]
canvasVisor={"name":"Canvas Visor","components":[{"type":"RectTransform"},{"type":"Canvas","fields":{
  "sortingOrder":20,"scaleMode":"ScaleWithScreenSize","referenceResolution":[1280,720],"matchWidthOrHeight":0.5}}],
  "children":[{"id":"visorPanel","name":"Visor","components":[full(),{"type":"CanvasGroup","fields":{"alpha":0,"blocksRaycasts":False}}],
    "children":[
      {"id":"fondoVisor","name":"Fondo Visor","components":[full(),{"type":"Image","fields":{"color":[0,0,0,0.01]}}]},
      {"name":"Ficha","components":[rect((0,0),(0,1),(190,0),(380,0)),{"type":"Image","fields":{"color":[0.05,0.04,0.04,0.85],"raycastTarget":False}}],
       "children":[
         {"id":"nombreSkin","name":"Nombre","components":[rect((0,0.7),(1,0.85)),text("",34,BLANCO)]},
         {"id":"rareza","name":"Rareza","components":[rect((0,0.6),(1,0.68)),{"type":"UI_Rareza_Skin","fields":{
            "estrellas":[{"ref":"estrella%d"%i,"component":"Image"} for i in range(5)]}}],"children":estrellas},
         {"id":"descripcionSkin","name":"Descripcion","components":[rect((0.05,0.42),(0.95,0.58)),text("",24,[0.8,0.8,0.8,1])]},
         {"id":"usar","name":"Usar","components":[rect((0,0.2),(1,0.34)),{"type":"UI_Usar","fields":{
            "visualizadorSkins":{"ref":"visor","component":"UI_VisualizadorSkins"},"boton_Usar":"#botonUsarSkin","boton_Usando":"#botonUsandoSkin"}}],
          "children":[
            boton("botonUsarSkin","Boton Usar","USAR",(0,0),(240,64),[bind("#usar","UI_Usar","Click",0)]),
            boton("botonUsandoSkin","Boton Usando","EN USO",(0,0),(240,64),[bind("#usar","UI_Usar","Click",2)],color=GRIS)]},
         boton("cerrarVisor","Cerrar Visor","CERRAR",(0,60),(240,56),[bind("#visor","UI_VisualizadorSkins","Cerrar",True)],anchor=(0.5,0),color=GRIS,font=24),
       ]}]}]}

canvasCofre={"id":"canvasCofre","name":"Canvas Cofre","active":False,"components":[{"type":"RectTransform"},{"type":"Canvas","fields":{
  "sortingOrder":15,"scaleMode":"ScaleWithScreenSize","referenceResolution":[1280,720],"matchWidthOrHeight":0.5}}],
  "children":[label("Ayuda","Toca para abrir el cofre",30,(0,0.85),(1,0.95),color=[0.9,0.8,0.5,1]),
    boton("cerrarCofre","Cerrar Cofre","CERRAR",(110,-60),(180,56),[bind("#sistemaCofre","SC_Cofre","Desactivar"),
      bind("#canvasCofre",None,"SetActive",False)],anchor=(0,1),color=GRIS,font=24)]}

canvas={"id":"canvasMenu","name":"Canvas Menu","components":[{"type":"RectTransform"},{"type":"Canvas","fields":{
  "scaleMode":"ScaleWithScreenSize","referenceResolution":[1280,720],"matchWidthOrHeight":0.5}}],
  "children":[inicio,empezar,creditos,ajustes,niveles,privacidad,tienda]}

objects=[
 {"id":"camara","name":"Camara Menu","tag":"MainCamera","components":[{"type":"Camera","fields":{"clearFlags":"SolidColor","backgroundColor":[0.01,0.01,0.012,1]}}]},
 {"name":"Oido","components":[{"type":"AudioListener"}]},
 {"template":"templates/EstadoJuego"},
 {"id":"sonidos","name":"Sonidos Menu","components":[
    {"type":"AudioSource","fields":{"outputAudioMixerGroup":"audio/Menu.mixer#Interfaz"}},
    {"type":"SD_SonidosMenu","fields":{"fuente1":{"ref":"sonidos","component":"AudioSource"},
       "fuente2":{"ref":"fuente2","component":"AudioSource"},
       "seleccionar_1":"seleccionar_1","seleccionar_2":"seleccionar_2","whoosh":"whoosh"}}],
   "children":[{"id":"fuente2","name":"Fuente 2","components":[{"type":"AudioSource","fields":{"outputAudioMixerGroup":"audio/Menu.mixer#Interfaz"}}]}]},
 {"name":"Musica Menu","components":[{"type":"AudioSource","fields":{"clip":"musica_menu","loop":True,"playOnAwake":True,"volume":0.5,
    "outputAudioMixerGroup":"audio/Menu.mixer#Musica"}}]},
 {"id":"menu","name":"Menu","components":[
    {"type":"UI_Boton_Empezar","fields":{"canvasGroupInicio":{"ref":"inicio","component":"CanvasGroup"},
       "canvasGroupEmpezar":{"ref":"empezar","component":"CanvasGroup"},"canvasGroupCredits":{"ref":"creditos","component":"CanvasGroup"}}},
    {"type":"UI_Boton_Jugar","fields":{"cargadorEscena":{"ref":"cargando","component":"ES_EscenaCargando"},
       "seleccionDificultad":{"ref":"seleccion","component":"UI_Seleccion_Dificultad"},"canvasMenu":"#canvasMenu"}},
    {"type":"UI_Boton_Ajustes","fields":{"ajustes":"#ajustes"}},
    {"type":"MainMenu","fields":{"level":2}},
    {"type":"UI_Animaciones","fields":{"escenaJuego":{"fondo":{"ref":"fondoVisor","component":"Image"}}}}]},
 {"id":"menuPiscina","name":"Menu Piscina","components":[{"type":"MainMenu","fields":{"level":INDICE_PISCINA}}]},
 {"id":"calidad","name":"Calidad","components":[{"type":"QualitySettingsG"}]},
 canvas, canvasComic, canvasVisor, canvasCofre,
 {"id":"cargando","template":"templates/PanelCarga"},
 {"id":"privacidad","name":"Privacidad","components":[
    {"type":"UI_OpcionesDePrivacidad","fields":{"panelOpcionesDePrivacidad":"#panelPrivacidad"}},
    {"type":"UI_Politica_De_Privacidad"}]},
 {"id":"comic","name":"Comic","components":[{"type":"UI_Diapositivas","fields":{
    "diapositivas":[{"diapositiva":{"ref":"slide%d"%i,"component":"Text"}} for i in range(len(COMIC))]}}]},
 {"id":"fx","name":"Efectos Botones","components":[{"type":"AudioSource","fields":{"volume":0.5,"outputAudioMixerGroup":"audio/Menu.mixer#Interfaz"}}]},
 {"id":"musicaComic","name":"Musica Comic","components":[{"type":"AudioSource","fields":{"clip":"musica_comic","loop":True,
    "outputAudioMixerGroup":"audio/Menu.mixer#MusicaComic"}}]},
 # the skin viewer's preview set, out of the menu camera's sight
 {"id":"visor","name":"Visor Skins","components":[{"type":"UI_VisualizadorSkins","fields":{
    "camara":{"ref":"camaraVisor","component":"Animator"},"canvasGroup":{"ref":"visorPanel","component":"CanvasGroup"},
    "ui_nombre":{"ref":"nombreSkin","component":"Text"},"ui_descripcion":{"ref":"descripcionSkin","component":"Text"},
    "ui_rareza":{"ref":"rareza","component":"UI_Rareza_Skin"},
    "meshRenderer_Gorro":{"ref":"previaGorro","component":"MeshRenderer"},"meshRenderer_Arma":{"ref":"previaArma","component":"MeshRenderer"},
    "meshRenderer_Puerta":{"ref":"previaPuerta","component":"MeshRenderer"},"meshRenderer_PantallaCine":{"ref":"previaPantalla","component":"MeshRenderer"},
    "meshRenderer_Dron":{"ref":"previaDron","component":"MeshRenderer"},
    "meshRenderer_Muñeco":[{"ref":"previaMunecoCuerpo","component":"SkinnedMeshRenderer"},{"ref":"previaMunecoCabeza","component":"SkinnedMeshRenderer"}],
    "fondoPanel":{"ref":"fondoVisor","component":"Image"},"botonUsar":{"ref":"usar","component":"UI_Usar"},
    "skinGorroMenu":{"ref":"gorroMenu","component":"ES_ExtrasSkin"}}}]},
 {"id":"camaraVisor","name":"Camara Visor","active":False,"position":[50,1.2,-4.2],"components":[
    {"type":"Camera","fields":{"depth":1,"clearFlags":"SolidColor","backgroundColor":[0.05,0.04,0.05,1]}},
    {"type":"Animator","fields":{"controller":"menus/camara_visor"}}]},
 {"name":"Luz Visor","position":[49,2.5,-2.5],"components":[{"type":"Light","fields":{"type":"Point","color":[1,0.9,0.8,1],"intensity":1.6,"range":8}}]},
 *[{"id":i,"name":n,"active":False,"position":p,"rotation":r,"scale":sc,"components":[{"type":"MeshRenderer","fields":{"mesh":m,"materials":["menus/materials/skin"]}}]}
   for i,n,p,r,sc,m in [("previaGorro","Previa Gorro",[50,1.1,0],[0,0,0],[0.7,0.4,0.7],"primitive:cylinder"),
                        ("previaArma","Previa Arma",[50,1.1,0],[0,60,10],[0.12,0.18,1.6],"primitive:box"),
                        ("previaPuerta","Previa Puerta",[50,1.1,0],[0,20,0],[0.9,1.8,0.08],"primitive:box"),
                        ("previaPantalla","Previa Pantalla",[50,1.1,0],[0,0,0],[1.8,1.0,0.04],"primitive:box"),
                        ("previaDron","Previa Dron",[50,1.1,0],[15,30,0],[0.8,0.15,0.8],"primitive:box")]],
 *[{"id":i,"name":n,"active":False,"position":p,"scale":sc,"components":[{"type":"SkinnedMeshRenderer","fields":{"mesh":m,"materials":["menus/materials/skin"]}}]}
   for i,n,p,sc,m in [("previaMunecoCuerpo","Previa Muneco Cuerpo",[50,0.85,0],[0.4,0.5,0.3],"primitive:capsule"),
                      ("previaMunecoCabeza","Previa Muneco Cabeza",[50,1.55,0],[0.35,0.35,0.35],"primitive:sphere")]],
 # the reward chest and its close-up camera
 {"id":"sistemaCofre","name":"Sistema Cofre","components":[
    {"type":"SC_Cofre","fields":{"animatorCofre":{"ref":"cofre","component":"Animator"},"animatorCamaraCofre":{"ref":"camaraCofre","component":"Animator"},
       "visualizador_Skins":{"ref":"visor","component":"UI_VisualizadorSkins"},"sistema_Cofre":{"ref":"sistemaCofre","component":"SC_SistemaCofre"},
       "botonUsar":{"ref":"usar","component":"UI_Usar"},"canvas_Group_Inicio":{"ref":"inicio","component":"CanvasGroup"},
       "canvas_Group_Tienda":{"ref":"tienda","component":"CanvasGroup"},"camaraMenu":"#camara","camaraAnimacion":"#camaraCofre"}},
    {"type":"SC_SistemaCofre"}]},
 {"id":"camaraCofre","name":"Camara Cofre","active":False,"position":[-50,1.6,-3.2],"rotation":[15,0,0],"components":[
    {"type":"Camera","fields":{"depth":1,"clearFlags":"SolidColor","backgroundColor":[0.02,0.015,0.02,1]}},
    {"type":"Animator","fields":{"controller":"menus/camara_cofre"}}]},
 {"name":"Luz Cofre","position":[-49,2.2,-1.5],"components":[{"type":"Light","fields":{"type":"Point","color":[1,0.8,0.5,1],"intensity":1.8,"range":6}}]},
 {"id":"cofre","name":"Cofre","position":[-50,0.35,0],"components":[{"type":"Animator","fields":{"controller":"menus/cofre"}}],
  "children":[{"name":"Caja","components":[],"children":[
     {"name":"Cuerpo","scale":[1.2,0.7,0.8],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:box","materials":["menus/materials/cofre"]}}]},
     {"name":"Cerradura","position":[0,0.15,-0.41],"scale":[0.16,0.2,0.04],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:box","materials":["menus/materials/herraje"]}}]},
     {"name":"Tapa","position":[0,0.35,0.4],"children":[
        {"name":"Madera","position":[0,0.1,-0.4],"scale":[1.24,0.2,0.84],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:box","materials":["menus/materials/cofre"]}}]}]}]}]},
 # the menu character at his desk, to the right of the buttons
 {"name":"Luz Escritorio","position":[1.6,1.4,3.2],"components":[{"type":"Light","fields":{"type":"Point","color":[1,0.75,0.45,1],"intensity":1.6,"range":4}}]},
 {"name":"Escritorio","position":[2.1,-0.55,4.2],"scale":[1.6,0.08,0.8],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:box","materials":["player/materials/madera"]}}]},
 {"name":"Pantalla","position":[2.1,-0.2,4.45],"scale":[0.6,0.4,0.04],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:box","materials":["player/materials/techo"]}}]},
 {"id":"personaje","name":"Personaje","position":[2.1,-0.75,3.55],"rotation":[0,15,0],"components":[
    {"type":"Animator","fields":{"controller":"menus/personaje"}},
    {"type":"EN_Menu","fields":{"animator":{"ref":"personaje","component":"Animator"},
       "tecleando":{"ref":"tecleo","component":"AudioSource"},"murmullo":{"ref":"murmullo","component":"AudioSource"}}}],
  "children":[
    {"name":"Cuerpo","position":[0,0.3,0],"scale":[0.45,0.6,0.3],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:capsule","materials":["player/materials/brazo"]}}]},
    {"name":"Cabeza","position":[0,0.78,0],"components":[],"children":[
       {"name":"Craneo","position":[0,0.12,0],"scale":[0.26,0.3,0.26],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:sphere","materials":["player/materials/brazo"]}}]},
       {"id":"gorroMenu","name":"Gorro","position":[0,0.27,0],"scale":[0.3,0.08,0.3],"components":[
          {"type":"MeshRenderer","fields":{"mesh":"primitive:cylinder","materials":["menus/materials/skin"]}},
          {"type":"ES_ExtrasSkin","fields":{"tipoSkin":"Gorro"}}]}]},
    {"name":"Brazo izquierdo","position":[-0.28,0.55,0],"rotation":[-70,0,0],"children":[
       {"name":"Manga","position":[0,-0.22,0],"scale":[0.1,0.45,0.1],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:box","materials":["player/materials/brazo"]}}]}]},
    {"name":"Brazo derecho","position":[0.28,0.55,0],"rotation":[-70,0,0],"children":[
       {"name":"Manga","position":[0,-0.22,0],"scale":[0.1,0.45,0.1],"components":[{"type":"MeshRenderer","fields":{"mesh":"primitive:box","materials":["player/materials/brazo"]}}]}]},
    {"id":"tecleo","name":"Tecleo","components":[{"type":"AudioSource","fields":{"clip":"tecleando","loop":True,"playOnAwake":True,"volume":0.4,
       "outputAudioMixerGroup":"audio/Menu.mixer#Interfaz"}}]},
    {"id":"murmullo","name":"Murmullo","components":[{"type":"AudioSource","fields":{"clip":"murmullo","volume":0.4,
       "outputAudioMixerGroup":"audio/Menu.mixer#Interfaz"}}]}]},
]
def limpiar(n):
  if isinstance(n,dict):
    if n.get("component",0) is None: del n["component"]
    for v in n.values(): limpiar(v)
  elif isinstance(n,list):
    for v in n: limpiar(v)
limpiar(objects)
json.dump({"objects":objects},open(os.path.join(os.path.dirname(os.path.abspath(__file__)),"..","..","content","scenes","Menu.json"),"w"),indent=1,ensure_ascii=False)
