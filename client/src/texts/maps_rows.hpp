// The maps texts in three languages, one row per key of MapsText, in key order.
#pragma once

#include <array>

#include "client/src/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Holds the wording for browsing, rating, reporting, publishing and testing community maps, in
// Portuguese, English and Spanish column order. Rows are matched to MapsText by position alone,
// from 0 ("matches") to 137 (the Battle Royale description), 138 rows in all. A lookup therefore
// depends on this list and the key list keeping the same order. The table is constant data, with
// no lookup or formatting of its own.
inline constexpr auto MAPS_ROWS = std::to_array<TextRow>({
    {"partidas", "matches", "partidas"},  // 0
    {"votos", "votes", "votos"},
    {"Tipo", "Type", "Tipo"},
    {"Modo", "Mode", "Modo"},
    {"Dificuldade", "Difficulty", "Dificultad"},
    {"Etiquetas (todas as marcadas)", "Tags (all the marked ones)",
     "Etiquetas (todas las marcadas)"},  // 5
    {"Truques", "Tricks", "Trucos"},
    {"Só simétricos", "Symmetric only", "Solo simétricos"},
    {"Vagas", "Slots", "Plazas"},
    {"Pessoas", "People", "Personas"},
    {"Estrelas mínimas", "Minimum stars", "Estrellas mínimas"},  // 10
    {"Ainda não joguei", "Not played yet", "Aún no he jugado"},
    {"Limpar", "Clear", "Limpiar"},
    {"\"Dos amigos\" e \"Ainda não joguei\" pedem conta.",
     "\"Friends'\" and \"Not played yet\" need an account.",
     "\"De amigos\" y \"Aún no he jugado\" piden cuenta."},
    {"Todos", "Any", "Todos"},
    {"Jogar", "Play", "Jugar"},  // 15
    {"Criar sala", "Create room", "Crear sala"},
    {"Compartilhar", "Share", "Compartir"},
    {"Avaliar", "Rate", "Valorar"},
    {"Denunciar", "Report", "Denunciar"},
    {"Editar", "Edit", "Editar"},  // 20
    {"Atualizar", "Update", "Actualizar"},
    {"Mapa atualizado.", "Map updated.", "Mapa actualizado."},
    {"Despublicar", "Unpublish", "Despublicar"},
    {"Despublicar de verdade? O mapa some da lista e o link para de abrir.",
     "Really unpublish? The map leaves the list and the link stops working.",
     "¿Despublicar de verdad? El mapa sale de la lista y el enlace deja de abrir."},
    {"Cancelar", "Cancel", "Cancelar"},  // 25
    {"Fechar", "Close", "Cerrar"},
    {"Dificuldade", "Difficulty", "Dificultad"},
    {"Modos", "Modes", "Modos"},
    {"Vencem", "Win rate", "Vencen"},
    {"Vencido pelo criador", "Beaten by the creator", "Vencido por el creador"},  // 30
    {"sozinho, no normal", "solo, on normal", "solo, en normal"},
    {"Publicado em", "Published on", "Publicado el"},
    {"Baseado em", "Based on", "Basado en"},
    {"Atualizado em", "Updated on", "Actualizado el"},
    {"Remixar", "Remix", "Remezclar"},  // 35
    {"Simétrico", "Symmetric", "Simétrico"},
    {"Em revisão", "Under review", "En revisión"},
    {"Sem internet: dados guardados neste aparelho.", "No internet: data saved on this device.",
     "Sin internet: datos guardados en este dispositivo."},
    {"O Desafio e o Battle Royale da comunidade ainda não rodam por aqui.",
     "Community Challenges and Battle Royale maps don't run here yet.",
     "Los Desafíos y el Battle Royale de la comunidad aún no corren aquí."},
    {"Este mapa não chegou inteiro. Tente de novo.", "This map did not arrive in full. Try again.",
     "Este mapa no llegó entero. Inténtalo de nuevo."},  // 40
    {"Este mapa não pode ser jogado aqui.", "This map can't be played here.",
     "Este mapa no se puede jugar aquí."},
    {"Corrija os problemas do mapa antes de jogar.", "Fix the map's problems before playing.",
     "Corrige los problemas del mapa antes de jugar."},
    {"Jogue este mapa no Dunavrel:", "Play this map in Dunavrel:", "Juega este mapa en Dunavrel:"},
    {"Link copiado:", "Link copied:", "Enlace copiado:"},
    {"Por que denunciar?", "Why report?", "¿Por qué denunciar?"},  // 45
    {"Denúncia enviada. Obrigado.", "Report sent. Thank you.", "Denuncia enviada. Gracias."},
    {"Você já denunciou este mapa.", "You already reported this map.", "Ya denunciaste este mapa."},
    {"Abra o mapa com Editar e atualize pelo menu do editor.",
     "Open the map with Edit and update from the editor menu.",
     "Abre el mapa con Editar y actualiza desde el menú del editor."},
    {"Mapa não encontrado.", "Map not found.", "Mapa no encontrado."},
    {"O servidor recusou o mapa.", "The server rejected the map.",
     "El servidor rechazó el mapa."},  // 50
    {"O que achou de", "What did you think of", "Qué te pareció"},
    {"Dificuldade", "Difficulty", "Dificultad"},
    {"Etiquetas (até 3)", "Tags (up to 3)", "Etiquetas (hasta 3)"},
    {"Enviar", "Send", "Enviar"},
    {"Agora não", "Not now", "Ahora no"},  // 55
    {"Enviando...", "Sending...", "Enviando..."},
    {"Escolha as estrelas para enviar.", "Pick the stars to send.",
     "Elige las estrellas para enviar."},
    {"Obrigado pelo voto!", "Thanks for voting!", "¡Gracias por el voto!"},
    {"Você não vota no seu próprio mapa.", "You can't vote on your own map.",
     "No votas en tu propio mapa."},
    {"Só vota quem já jogou o mapa.", "Only people who played the map can vote.",
     "Solo vota quien jugó el mapa."},  // 60
    {"Entre na conta para fazer isso.", "Sign in to do that.", "Inicia sesión para hacer eso."},
    {"Entrar", "Sign in", "Entrar"},
    {"Rascunhos", "Drafts", "Borradores"},
    {"Publicados", "Published", "Publicados"},
    {"Publicado! Código", "Published! Code", "¡Publicado! Código"},  // 65
    {"Entre na conta para publicar e ver os seus mapas publicados.",
     "Sign in to publish and see your published maps.",
     "Inicia sesión para publicar y ver tus mapas publicados."},
    {"Você ainda não publicou nenhum mapa. Abra um rascunho e use Publicar no menu.",
     "You haven't published a map yet. Open a draft and use Publish in the menu.",
     "Aún no publicaste ningún mapa. Abre un borrador y usa Publicar en el menú."},
    {"denúncias", "reports", "denuncias"},
    {"Testar", "Test", "Probar"},
    {"Publicar", "Publish", "Publicar"},  // 70
    {"Atualizar mapa publicado", "Update published map", "Actualizar mapa publicado"},
    {"Só para olhar. Salvar cópia no menu.", "View only. Save a copy from the menu.",
     "Solo para ver. Guardar copia en el menú."},
    {"Publicar", "Publish", "Publicar"},
    {"Publicar mapa", "Publish map", "Publicar mapa"},
    {"O nome e a descrição vêm das Propriedades.", "The name and description come from Properties.",
     "El nombre y la descripción vienen de Propiedades."},  // 75
    {"Dificuldade sugerida (opcional)", "Suggested difficulty (optional)",
     "Dificultad sugerida (opcional)"},
    {"Etiquetas sugeridas (até 3)", "Suggested tags (up to 3)", "Etiquetas sugeridas (hasta 3)"},
    {"O Desafio só publica com a fita da sua vitória, que vem com o Testar do Desafio.",
     "A Challenge can only be published with your winning tape, which comes with the Challenge "
     "test.",
     "El Desafío solo se publica con la cinta de tu victoria, que llega con la prueba del "
     "Desafío."},
    {"Corrija os problemas do mapa antes de publicar.", "Fix the map's problems before publishing.",
     "Corrige los problemas del mapa antes de publicar."},
    {"O nome precisa ter de 3 a 32 letras (veja Propriedades).",
     "The name needs 3 to 32 letters (see Properties).",
     "El nombre necesita de 3 a 32 letras (mira Propiedades)."},  // 80
    {"O servidor recusou o mapa. Os problemas estão na lista, com o lugar de cada um.",
     "The server rejected the map. The problems are in the list, with each one's place.",
     "El servidor rechazó el mapa. Los problemas están en la lista, con el lugar de cada uno."},
    {"Testar", "Test", "Probar"},
    {"Modo", "Mode", "Modo"},
    {"Bots", "Bots", "Bots"},
    {"Jogar o teste", "Play the test", "Jugar la prueba"},  // 85
    {"Uma rodada só.", "A single round.", "Una sola ronda."},
    {"Com a duração normal do modo.", "With the mode's normal length.",
     "Con la duración normal del modo."},
    {"Nenhum modo aceita este mapa (confira as 4 largadas).",
     "No mode accepts this map (check the 4 spawns).",
     "Ningún modo acepta este mapa (revisa las 4 salidas)."},
    {"O mapa tem erros e não dá para testar:", "The map has errors and can't be tested:",
     "El mapa tiene errores y no se puede probar:"},
    {"Voltar ao editor", "Back to the editor", "Volver al editor"},  // 90
    {"Comunidade...", "Community...", "Comunidad..."},
    {"Gerado", "Generated", "Generado"},
    {"Um mapa novo a cada partida.", "A new map every match.", "Un mapa nuevo en cada partida."},
    {"Mapa da comunidade; as vagas são as dele.", "Community map; the slots are the map's.",
     "Mapa de la comunidad; las plazas son las del mapa."},
    {"Enter abre os mapas da comunidade para este modo",
     "Enter opens the community maps for this mode",
     "Enter abre los mapas de la comunidad para este modo"},  // 95
    {"Voltar aos mapas", "Back to the maps", "Volver a los mapas"},
    {"Pessoas neste aparelho", "People on this device", "Personas en este dispositivo"},
    {"Sozinho, na dificuldade normal e sem bots, a vitória fica guardada e libera o Publicar.",
     "Solo, on normal and without bots, the win is saved and unlocks Publish.",
     "Solo, en normal y sin bots, la victoria se guarda y libera Publicar."},
    {"Com mais gente vale só como teste: não libera o Publicar.",
     "With more people it is only a test: it does not unlock Publish.",
     "Con más gente es solo una prueba: no libera Publicar."},
    {"Na lotação do mapa: você e bots, até o fim.",
     "At the map's capacity: you and bots, to the end.",
     "Con la capacidad del mapa: tú y bots, hasta el final."},  // 100
    {"Vitória guardada: pode publicar.", "Win saved: you can publish.",
     "Victoria guardada: puedes publicar."},
    {"A conferência da fita falhou: tente vencer de novo.",
     "The tape check failed: try to win again.",
     "La revisión de la cinta falló: intenta ganar de nuevo."},
    {"Para publicar, vença sozinho, sem bots, na normal.",
     "To publish, win solo, without bots, on normal.",
     "Para publicar, gana solo, sin bots, en normal."},
    {"vencido: pode publicar", "won: ready to publish", "vencido: puedes publicar"},
    {"precisa vencer de novo", "needs to be won again", "necesita ganarse de nuevo"},  // 105
    {"precisa vencer para publicar", "must be won to publish", "hay que ganarlo para publicar"},
    {"O Desafio mudou depois da sua vitória: vença de novo no Testar.",
     "The Challenge changed after your win: win again in Test.",
     "El Desafío cambió después de tu victoria: gana de nuevo en Probar."},
    {"Jogar o Desafio", "Play the Challenge", "Jugar el Desafío"},
    {"Pessoas (mesmo aparelho)", "People (same device)", "Personas (mismo dispositivo)"},
    {"Dificuldade", "Difficulty", "Dificultad"},  // 110
    {"Vidas padrão, sem Kit e sem moedas.", "Default lives, no Kit and no coins.",
     "Vidas estándar, sin Kit y sin monedas."},
    {"Desafios da comunidade", "Community Challenges", "Desafíos de la comunidad"},
    {"Usar na sala", "Use in the room", "Usar en la sala"},
    {"Rascunho:", "Draft:", "Borrador:"},
    {"BR não vai para sala", "BR can't go to a room", "BR no va a una sala"},  // 115
    {"Gerado", "Generated", "Generado"},
    {"Desafio da comunidade", "Community Challenge", "Desafío de la comunidad"},
    {"todos juntos contra a fase:\naté 4 pessoas, sem bots",
     "everyone together against the level:\nup to 4 people, no bots",
     "todos juntos contra el nivel:\nhasta 4 personas, sin bots"},
    {"do mapa", "set by the map", "del mapa"},
    {"Abrir página", "Open page", "Abrir página"},  // 120
    {"Ver de perto", "Look closer", "Ver de cerca"},
    {"trocar aba", "switch tab", "cambiar pestaña"},
    {"Mostrando", "Showing", "Mostrando"},
    {"de", "of", "de"},
    {"Destaque", "Featured", "Destacado"},  // 125
    {"Exemplo", "Example", "Ejemplo"},
    {"Pronto", "Done", "Listo"},
    {"Sem descrição.", "No description.", "Sin descripción."},
    {"Escolha um mapa da lista.", "Pick a map from the list.", "Elige un mapa de la lista."},
    {"Mapa", "Map", "Mapa"},  // 130
    {"Apagar o rascunho?", "Delete the draft?", "¿Borrar el borrador?"},
    {"Ele some deste aparelho e não dá para desfazer.",
     "It leaves this device and can't be undone.",
     "Desaparece de este dispositivo y no se puede deshacer."},
    {"Com erros", "Has errors", "Con errores"},
    {"Criar o primeiro", "Make the first one", "Crear el primero"},
    {"A arena de 2 a 4 jogadores, nos modos de sempre.",
     "The 2 to 4 player arena, in the usual modes.",
     "La arena de 2 a 4 jugadores, en los modos de siempre."},  // 135
    {"Uma fase de campanha sua, com inimigos e objetivo.",
     "A campaign level of your own, with enemies and a goal.",
     "Un nivel de campaña tuyo, con enemigos y objetivo."},
    {"Uma mina grande para até 32 no Battle Royale.", "A big mine for up to 32 in Battle Royale.",
     "Una mina grande para hasta 32 en Battle Royale."},
});

}  // namespace dunavrel_client::texts
