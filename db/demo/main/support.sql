-- @database VANTORIS

-- Positions 1 to 3 set the report's status (999, 971, 972); 4 sets none.
INSERT INTO VANTORIS_RCFI_POSTECSIS (pTecSis, POSICAO_TECNICA, SIT_REG) VALUES
 (1, 'RESOLVIDO - PROTOCOLO ENCERRADO', 'E'), (2, 'EM ANALISE PELO SUPORTE', 'E'), (3, 'ENCAMINHADO AO DESENVOLVIMENTO', 'E'),
 (4, 'AGUARDANDO RETORNO DO USUARIO', 'E');

INSERT INTO VANTORIS_RCFI_SOLTECSIS (sTecSis, SOLUCAO_TECNICA, pTecSis, SIT_REG) VALUES
 (11, 'CORREÇÃO APLICADA NO SISTEMA', 1, 'E'), (12, 'ORIENTAÇÃO DADA AO USUARIO', 1, 'E'),
 (21, 'ERRO REPRODUZIDO, EM ESTUDO', 2, 'E'), (22, 'AGUARDANDO DADOS DO PROCESSO', 2, 'E'),
 (31, 'NOVA OPÇÃO A IMPLANTAR', 3, 'E'), (32, 'ALTERAÇÃO DE PROCESSO', 3, 'E'),
 (41, 'PEDIDO DE INFORMAÇÃO AO USUARIO', 4, 'E');

-- A guest of the company, among the parties the report search offers.
INSERT INTO SIS_RS_CONVIDADO (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES
 (540001, 13, 1, NULL, 'CONSULTOR VISITANTE', 'CONSULTOR', 'E');

-- Reports of every kind and status, by TESTE (1) and by the user without the module (2), on the
-- steps of the RCFI screen (2020-2022), of the forced report (2023) and of the workstation (1186).
INSERT INTO VANTORIS_RCFI (RCFI, IDtRCFI, CMS, CFS, PKE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, SPK, SIT_REG,
                           pTecSis, sTecSis, jRCFI, DT_FIM, SOLUCAO) VALUES
 (540001, 1, 15, 224, 1186, 'ALTA', 'Erro ao aprovar a OS', 'Ao concluir a aprovação a tela fechou com erro de sistema.', 1,
  CURDATE() - INTERVAL 12 DAY, '08:41:10', 970, 'E', NULL, NULL, NULL, NULL, NULL),
 (540002, 2, 15, 224, 2021, 'MEDIA', 'Pesquisa por cliente', 'Gostaria de pesquisar o RCFI pelo nome do cliente.', 2,
  CURDATE() - INTERVAL 11 DAY, '10:05:59', 970, 'E', NULL, NULL, NULL, NULL, NULL),
 (540003, 3, 15, 224, 2020, 'BAIXA', 'Como escolher a prioridade', 'Qual prioridade usar para um erro que não para o trabalho?', 1,
  CURDATE() - INTERVAL 10 DAY, '14:07:09', 970, 'E', NULL, NULL, NULL, NULL, NULL),
 (540004, 4, 15, 483, 2023, 'BAIXA', 'LOG ABERTO', 'Queda de energia durante a auditoria do lote.', 2,
  CURDATE() - INTERVAL 9 DAY, '07:58:30', 970, 'E', NULL, NULL, NULL, NULL, NULL),
 (540005, 1, 15, 224, 2022, 'SUPER ALTA', 'Resposta não gravou', 'O status do protocolo não mudou depois de concluir.', 2,
  CURDATE() - INTERVAL 30 DAY, '09:12:00', 999, 'E', 1, 11, 111, CURDATE() - INTERVAL 20 DAY, 'Corrigido na versão 18.0.4.'),
 (540006, 2, 15, 224, 1186, 'MEDIA', 'Imprimir a lista de RCFI', 'Uma opção para imprimir a lista de protocolos abertos.', 1,
  CURDATE() - INTERVAL 25 DAY, '16:30:45', 972, 'E', 3, 31, 311, NULL, 'Implantação na próxima versão.'),
 (540007, 3, 15, 224, 2021, 'ALTA', 'Consulta por período', 'Como consultar os protocolos fechados no mês?', 2,
  CURDATE() - INTERVAL 22 DAY, '11:11:11', 971, 'E', 2, 21, 211, NULL, NULL),
 (540008, 4, 15, 483, 2023, 'BAIXA', 'LOG ABERTO', 'A estação reiniciou sozinha.', 1,
  CURDATE() - INTERVAL 40 DAY, '17:45:00', 999, 'E', 1, 12, 121, CURDATE() - INTERVAL 39 DAY, 'Acesso liberado.'),
 (540009, 1, 15, 224, 2020, 'MEDIA', 'Tela de RCFI sem módulo', 'O módulo não apareceu na lista do RCFI.', 1,
  CURDATE() - INTERVAL 18 DAY, '13:20:00', 971, 'E', 2, 22, 221, NULL, NULL),
 (540010, 3, 15, 224, 2022, 'ALTA', 'Orientação sobre a justificativa', 'Qual justificativa escolher para um pedido já atendido?', 2,
  CURDATE() - INTERVAL 15 DAY, '15:00:00', 972, 'E', 3, 32, 321, NULL, NULL);
